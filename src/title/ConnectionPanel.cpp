/*
 * Builds the connection panel and switches it between two states, connecting and failed.
 * ShowFailure enters the failed state with a message, and the retry button leaves it again and
 * starts another login.
 */
#include "title/ConnectionPanel.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "title/IAPExample.h"
#include "ui/Kit.h"

namespace title {

void ConnectionPanel::ShowFailure(const std::string& message) {
    loginText->text = message;
    SetShown(true);
}

// Exactly one side is visible: the message with its backing and button, or the connecting text. It
// uses all four pointers unchecked, so they must be set before the first call.
void ConnectionPanel::SetShown(bool shown) {
    backing->SetActive(shown);
    loginText->node().SetActive(shown);
    retryButton->SetActive(shown);
    connectingText->SetActive(!shown);
}

void ConnectionPanel::LoginRetry() {
    // Hidden before the login starts, so that a failure reported during Login is not covered up
    // again afterwards.
    SetShown(false);
    // The player may have made the preferences readable again (they hold the device id).
    if (auto& preferences = engine().preferences(); preferences.Unreadable()) preferences.Reload();
    if (IAPExample::instanceIPA) IAPExample::instanceIPA->Login();
}

void AddConnectionPanel(platform::Node& startRoot) {
    ui::AddPanel(startRoot, "background", {0, 0}, {720, 1280}, platform::Color::White(), "Background/Title");
    auto& holder = startRoot.AddChild("ConnectionPanel");
    auto& panel = holder.AddComponent<ConnectionPanel>();
    panel.backing = &ui::AddPanel(holder, "loginBacking", {0, 120}, {680, 440}, platform::Color{0, 0, 0, 0.6f});
    panel.loginText = &ui::AddText(holder, "loginText", "", {0, 120}, {640, 420}, 28, platform::TextAlign::Center,
                               platform::Color::White());
    // The click handler keeps a reference to the panel, which sits on the button's parent node.
    panel.retryButton = &ui::AddButton(holder, "LoginRetry", "再試行", {0, -200}, {360, 96}, [&panel] { panel.LoginRetry(); }, 36)
                             .node();
    panel.connectingText = &ui::AddText(holder, "connectingText", ConnectionPanel::kConnectingText, {0, -420},
                                    {640, 60}, 32, platform::TextAlign::Center, platform::Color::White())
                                .node();
    panel.SetShown(false);
}

}  // namespace title
