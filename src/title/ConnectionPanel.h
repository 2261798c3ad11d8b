#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace title {

// The first screen's connection message `loginText` and its "再試行" button `LoginRetry`,
// both hidden until the support-purchase service's login or catalogue fetch fails; until
// then `connectingText` says that the game is connecting.
class ConnectionPanel : public platform::Component {
public:
    static constexpr const char* kConnectingText = "接続中…";

    void ShowFailure(const std::string& message);
    void LoginRetry();
    void SetShown(bool shown);

    platform::Node* backing = nullptr;  // keeps the message readable on the picture
    platform::Text* loginText = nullptr;
    platform::Node* retryButton = nullptr;
    platform::Node* connectingText = nullptr;
};

// Builds the panel onto the first screen.
void AddConnectionPanel(platform::Node& startRoot);

}  // namespace title
