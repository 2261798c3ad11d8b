#pragma once

#include <string>
#include <vector>

#include "content/GameSettings.h"
#include "platform/Component.h"

namespace story {

// One narration: its lines in order.
struct Naration {
    struct Set {
        std::string text;
    };
    std::vector<Set> chapter;
};

// The long-lived store of the story's texts, taken from the content settings at start-up:
// the narration chapters (entry 0 is the opening), and with them the ending narration and
// the credit roll.
class NarationDatabase : public platform::Component {
public:
    static NarationDatabase* instanceNDB;

    ~NarationDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    void Load(const content::ContentSettings& content);

    std::vector<Naration> naration;
    std::vector<std::string> endingLines;
    std::vector<content::ContentSettings::Credit> credits;
};

}  // namespace story
