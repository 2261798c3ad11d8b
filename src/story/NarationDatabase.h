#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "story/StoryContent.h"

namespace story {

// One narration: its lines in order.
struct Naration {
    struct Set {
        std::string text;
    };
    std::vector<Set> chapter;
};

// The long-lived store of the story's texts, read once at start-up: the narration chapters
// (entry 0 is the opening), and with them the ending narration and the credit roll.
class NarationDatabase : public platform::Component {
public:
    static NarationDatabase* instanceNDB;

    ~NarationDatabase() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills the store; broken texts throw platform::ContentError.
    void Load(const StoryContent& content);

    std::vector<Naration> naration;
    std::vector<std::string> endingLines;
    std::vector<CreditEntry> credits;
};

}  // namespace story
