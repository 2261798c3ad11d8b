#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/GestureRecognizer.h"
#include "platform/Image.h"
#include "support/TestEngine.h"

using namespace platform;
using Kind = GestureRecognizer::Kind;

namespace {

struct Sample {
    enum Op { Down, Move, Up, Tick } op;
    Vec2 at;
    double time;
};

std::vector<Kind> Recognise(const std::vector<Sample>& samples) {
    GestureRecognizer r;
    std::vector<Kind> kinds;
    for (auto& s : samples) {
        std::vector<GestureRecognizer::Gesture> out;
        switch (s.op) {
            case Sample::Down: out = r.Down(s.at, s.time); break;
            case Sample::Move: out = r.Move(s.at, s.time); break;
            case Sample::Up: out = r.Up(s.at, s.time); break;
            case Sample::Tick: out = r.Tick(s.time); break;
        }
        for (auto& g : out) kinds.push_back(g.kind);
    }
    return kinds;
}

}  // namespace

TEST(GestureRecognizer, EventSequences) {
    struct Case {
        const char* name;
        std::vector<Sample> samples;
        std::vector<Kind> expected;
    };
    const std::vector<Case> cases = {
        {"quick tap", {{Sample::Down, {0, 0}, 0}, {Sample::Up, {0, 0}, 0.1}}, {Kind::Down, Kind::Up, Kind::Click}},
        {"just short of a long press",
         {{Sample::Down, {0, 0}, 0}, {Sample::Tick, {}, 0.24}, {Sample::Up, {0, 0}, 0.24}},
         {Kind::Down, Kind::Up, Kind::Click}},
        {"long press, then release without a tap",
         {{Sample::Down, {0, 0}, 0}, {Sample::Tick, {}, 0.25}, {Sample::Tick, {}, 0.5}, {Sample::Up, {0, 0}, 0.6}},
         {Kind::Down, Kind::LongPress, Kind::Up}},
        {"release after the long-press time without a tick still counts as a long press",
         {{Sample::Down, {0, 0}, 0}, {Sample::Up, {0, 0}, 0.3}},
         {Kind::Down, Kind::LongPress, Kind::Up}},
        {"small wobble stays a tap",
         {{Sample::Down, {0, 0}, 0}, {Sample::Move, {5, 5}, 0.05}, {Sample::Up, {5, 5}, 0.1}},
         {Kind::Down, Kind::Up, Kind::Click}},
        {"drag and drop",
         {{Sample::Down, {0, 0}, 0}, {Sample::Move, {40, 0}, 0.05}, {Sample::Move, {80, 0}, 0.4}, {Sample::Up, {80, 0}, 0.5}},
         {Kind::Down, Kind::BeginDrag, Kind::Drag, Kind::Drag, Kind::Up, Kind::EndDrag}},
        {"a second finger is ignored",
         {{Sample::Down, {0, 0}, 0}, {Sample::Down, {100, 100}, 0.05}, {Sample::Up, {0, 0}, 0.1}},
         {Kind::Down, Kind::Up, Kind::Click}},
        {"release without a press", {{Sample::Up, {0, 0}, 0}}, {}},
    };
    for (auto& c : cases) EXPECT_EQ(Recognise(c.samples), c.expected) << c.name;
}

TEST(Input, HitTestingRespectsActiveInteractableAndDrawOrder) {
    testing_support::TestEngine t;
    Node& root = t.engine->ScreenRoot();
    int backClicks = 0, frontClicks = 0;
    Node& back = root.AddChild("back");
    back.size = {200, 200};
    back.AddComponent<Button>([&] { ++backClicks; });
    Node& front = root.AddChild("front");
    front.size = {200, 200};
    auto& frontButton = front.AddComponent<Button>([&] { ++frontClicks; });
    Node& label = front.AddChild("label");  // a picture on the button: the tap bubbles up to it
    label.size = {50, 50};
    label.AddComponent<Image>();

    auto tap = [&] {
        t.engine->input().PointerDown({0, 0});
        t.Frames(1);
        t.engine->input().PointerUp({0, 0});
        t.Frames(1);
    };
    tap();
    EXPECT_EQ(frontClicks, 1) << "the node drawn last is on top";
    EXPECT_EQ(backClicks, 0);

    frontButton.interactable = false;
    tap();
    EXPECT_EQ(frontClicks, 1) << "a disabled button swallows the tap";
    EXPECT_EQ(backClicks, 0);

    front.SetActive(false);
    tap();
    EXPECT_EQ(backClicks, 1) << "hidden nodes take no hits";
    EXPECT_EQ(t.engine->input().HitTest({150, 0}), nullptr);
}

// Buttons drawn smaller than a finger take the taps around them, up to kFingerSize, without
// taking any from a neighbour's drawn rect or reaching under a window drawn over them.
TEST(Input, SmallButtonsTakeTapsInAFingerSizedArea) {
    testing_support::TestEngine t;
    Node& root = t.engine->ScreenRoot();
    auto add = [&](Node& parent, const char* name, Vec2 at, Vec2 size, bool button) -> Node& {
        Node& node = parent.AddChild(name, at, size);
        if (button)
            node.AddComponent<Button>([] {});
        else
            node.AddComponent<Image>();
        return node;
    };
    add(root, "background", {0, 0}, {720, 1280}, false);
    add(root, "back", {-40, 0}, {60, 40}, true);  // two small buttons 20 units apart
    add(root, "deck", {40, 0}, {60, 40}, true);
    add(root, "large", {0, 300}, {300, 100}, true);  // large enough: no area beyond its rect
    add(root, "covered", {0, -300}, {40, 40}, true);
    Node& window = add(root, "window", {0, -400}, {720, 160}, false);  // drawn over "covered"'s lower half
    add(window, "close", {300, 0}, {40, 40}, true);

    const struct {
        Vec2 at;
        const char* expected;  // nullptr: the background
    } cases[] = {
        {{-40, 0}, "back"},       // inside the drawn rect
        {{-40, 35}, "back"},      // above it, within the finger area
        {{-40, 45}, nullptr},     // beyond the finger area
        {{-0.5f, 0}, "back"},     // where both areas overlap, the nearer button
        {{0.5f, 0}, "deck"},
        {{0, 360}, nullptr},      // a large button keeps its drawn size
        {{0, -275}, "covered"},   // above the window: the area reaches over the background
        {{0, -322}, "window"},    // on the window: never through it to the button under it
        {{300, -435}, "close"},   // a small button on the window reaches over its panel
    };
    for (const auto& c : cases) {
        Node* hit = t.engine->input().HitTest(c.at);
        const std::string name = hit ? hit->name : "nothing";
        EXPECT_EQ(name, c.expected ? c.expected : "background") << c.at.x << "," << c.at.y;
    }
}
