/*
 * Lets the player pick a tutorial topic and hands it to the dialogue. A topic button passes its
 * key to TutorialPanel::TutorialKey, which stores it and reveals the start button; TalkEventStart
 * then hides the panel and calls talk with that key. The owner has to set talk, or starting only
 * closes the panel.
 */
#include "base/TutorialPanel.h"

#include "audio/SoundManager.h"
#include "base/BaseUi.h"
#include "content/GameSettings.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace base {

void TutorialNode::SetTutorialKey() {
    if (tutorialPanel) tutorialPanel->TutorialKey(tutorialKey);
}

void TutorialPanel::TutorialKey(const std::string& key) {
    tutorialKey = key;
    // An empty key means no choice: the start button goes away, without a sound.
    if (key.empty()) {
        tutorialButton->node().SetActive(false);
        return;
    }
    if (auto* sound = audio::SoundManager::instanceSM) sound->Select();
    tutorialText->text = key;
    tutorialButton->node().SetActive(true);
}

void TutorialPanel::TalkEventStart() {
    if (tutorialKey.empty()) return;
    // The panel is hidden before the dialogue starts, so that it does not cover it.
    container->SetActive(false);
    if (talk) talk(tutorialKey);
}

void TutorialPanel::ClosePanel() { container->SetActive(false); }

TutorialPanel& BuildTutorialPanel(platform::Node& root) {
    auto& window = ui::AddWindow(root, "tutorialPanel", {704, 1264});
    auto& panel = window.AddComponent<TutorialPanel>();
    panel.container = &window;
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "チュートリアル", {0, 590}, {640, 56}, 38);
    auto& list = frame.AddChild("tutorialList", {0, 80}, {660, 860});
    int i = 0;
    for (const auto& topic : content::GameSettings::Current().content.tutorialTopics) {
        // Two columns, filled row by row: topic 3 goes to the right column of the second row, at y
        // 390 - 110 = 280.
        const platform::Vec2 at{i % 2 == 0 ? -165.0f : 165.0f, 390.0f - 110.0f * static_cast<float>(i / 2)};
        auto& button = ui::AddButton(list, "tile" + std::to_string(i++), topic, at, {310, 90}, [] {}, 28);
        auto& entry = button.node().AddComponent<TutorialNode>();
        entry.tutorialKey = topic;
        entry.tutorialPanel = &panel;
        button.RemoveAllListeners();
        button.AddListener([&entry] { entry.SetTutorialKey(); });
    }
    panel.tutorialText = &ui::AddText(frame, "tutorialText", "", {0, -420}, {640, 50}, 32, platform::TextAlign::Center,
                                       {0.95f, 0.8f, 0.3f, 1});
    panel.tutorialButton = &ui::AddButton(frame, "TalkEventStart", "はじめる", {-150, -560}, {260, 80},
                                            [&panel] { panel.TalkEventStart(); });
    // Nothing can be started until a topic is chosen.
    panel.tutorialButton->node().SetActive(false);
    ui::AddButton(frame, "ClosePanel", "閉じる", {150, -560}, {260, 80}, [&panel] { panel.ClosePanel(); });
    return panel;
}

}  // namespace base
