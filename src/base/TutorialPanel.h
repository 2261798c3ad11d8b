#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

namespace base {

class TutorialPanel;

// One topic of the tutorial list.
class TutorialNode : public platform::Component {
public:
    void SetTutorialKey();

    std::string tutorialKey;
    TutorialPanel* tutorialPanel = nullptr;
};

// The tutorial list: choosing a topic shows it and the start button, which closes the panel
// and plays the topic's scene (the topic is also the scene's message).
class TutorialPanel : public platform::Component {
public:
    const std::string& TutorialKey() const { return tutorialKey; }
    void TutorialKey(const std::string& key);
    void TalkEventStart();
    void ClosePanel();

    std::string tutorialKey;
    platform::Node* container = nullptr;
    platform::Text* tutorialText = nullptr;
    platform::Button* tutorialButton = nullptr;
    // Sends the message to the screen's dialogue.
    std::function<void(const std::string&)> talk;
};

// The panel "tutorialPanel" with one entry per topic of the content settings.
TutorialPanel& BuildTutorialPanel(platform::Node& root);

}  // namespace base
