#include "platform/Notice.h"

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace platform {

namespace {

// Hides its node a while after it was last shown.
class NoticeTimer : public Component {
public:
    void Restart(float seconds) {
        StopAllSequences();
        Invoke([this] { node().SetActive(false); }, seconds);
    }
};

Node& NoticeNode(Engine& engine) {
    if (Node* shown = engine.PersistentRoot().FindChild(kNoticeNode)) return *shown;
    // Low on the canvas, clear of the panels' buttons' labels, above the advertising banner.
    auto& node = engine.PersistentRoot().AddChild(kNoticeNode, {0, -380}, {560, 84});
    node.AddComponent<Image>("", Color{0.08f, 0.08f, 0.12f, 0.88f}).raycastTarget = false;
    auto& text = node.AddChild("text", {0, 0}, {530, 72}).AddComponent<Text>("", 28, Color::White());
    text.raycastTarget = false;
    node.AddComponent<NoticeTimer>();
    return node;
}

}  // namespace

void ShowNotice(Engine& engine, const std::string& message, float seconds) {
    Node& node = NoticeNode(engine);
    node.FindChild("text")->GetComponent<Text>()->text = message;
    node.SetActive(true);
    node.GetComponent<NoticeTimer>()->Restart(seconds);
}

}  // namespace platform
