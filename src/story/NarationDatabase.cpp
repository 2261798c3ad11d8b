/*
 * Fills the story's texts from the current content settings, in the one component that claims
 * instanceNDB.
 */
#include "story/NarationDatabase.h"

#include "platform/SingleInstance.h"

namespace story {

NarationDatabase* NarationDatabase::instanceNDB = nullptr;

NarationDatabase::~NarationDatabase() { platform::ReleaseSingleInstance(instanceNDB, *this); }

void NarationDatabase::Awake() {
    // An instance that fails the claim stops here and loads nothing.
    if (!platform::ClaimSingleInstance(instanceNDB, *this)) return;
    Load(content::GameSettings::Current().content);
}

void NarationDatabase::OnDestroy() { platform::ReleaseSingleInstance(instanceNDB, *this); }

void NarationDatabase::Load(const content::ContentSettings& content) {
    // Emptied first, so that another Load replaces the chapters instead of appending them again.
    naration.clear();
    for (const auto& lines : content.narration) {
        Naration entry;
        for (const auto& line : lines) entry.chapter.push_back({line});
        naration.push_back(std::move(entry));
    }
    endingLines = content.endingLines;
    credits = content.credits;
}

}  // namespace story
