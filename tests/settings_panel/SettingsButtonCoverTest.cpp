#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Vec.h"
#include "title/GameTestSupport.h"

namespace settings_panel {
namespace {

// Every hidden node of the screen that covers the whole canvas: its windows, and the fades
// that block taps while the screen changes.
void CanvasCovers(platform::Node& node, std::vector<platform::Node*>& found) {
    for (const auto& child : node.children()) {
        if (child->IsDestroyed()) continue;
        if (!child->activeSelf() && child->size.x >= platform::kCanvasWidth && child->size.y >= platform::kCanvasHeight)
            found.push_back(child.get());
        CanvasCovers(*child, found);
    }
}

// Shows `node` with every hidden ancestor; hides those again when it goes.
struct Shown {
    explicit Shown(platform::Node& node) {
        for (platform::Node* at = &node; at; at = at->parent())
            if (!at->activeSelf()) {
                at->SetActive(true);
                opened.push_back(at);
            }
    }
    ~Shown() {
        for (platform::Node* at : opened) at->SetActive(false);
    }
    std::vector<platform::Node*> opened;
};

struct SettingsButtonCoverTest : ::testing::TestWithParam<const char*>, title::test::GameFixture {};

// The settings button belongs to the screen's menu: every window and fade opened over the
// title or the base camp covers it, so no part of it can be tapped there.
TEST_P(SettingsButtonCoverTest, EveryWindowCoversTheSettingsButton) {
    Load(GetParam());
    auto& button = Node("ShowSettingsPanel");
    ASSERT_TRUE(runner.ReachablePoint(button).has_value()) << "the button is reached on the bare screen";
    std::vector<platform::Node*> covers;
    CanvasCovers(test.engine->ScreenRoot(), covers);
    ASSERT_FALSE(covers.empty());
    for (platform::Node* cover : covers) {
        if (cover->name == "settingsPanel") continue;  // the button's own panel
        SCOPED_TRACE(cover->name);
        Shown shown(*cover);
        EXPECT_FALSE(runner.ReachablePoint(button).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsButtonCoverTest, ::testing::Values("Title", "Menu"));

}  // namespace
}  // namespace settings_panel
