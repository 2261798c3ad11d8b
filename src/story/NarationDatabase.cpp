#include "story/NarationDatabase.h"

#include "platform/Engine.h"
#include "platform/SingleInstance.h"

namespace story {

NarationDatabase* NarationDatabase::instanceNDB = nullptr;

NarationDatabase::~NarationDatabase() { platform::ReleaseSingleInstance(instanceNDB, *this); }

void NarationDatabase::Awake() { platform::ClaimSingleInstance(instanceNDB, *this); }

void NarationDatabase::Start() {
    if (instanceNDB != this) return;
    Load(StoryContent::FromJson(engine().resources().LoadJson(StoryContent::kPath)));
}

void NarationDatabase::OnDestroy() { platform::ReleaseSingleInstance(instanceNDB, *this); }

void NarationDatabase::Load(const StoryContent& content) {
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
