#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayerData.h"
#include "support/StartGame.h"
#include "support/TestEngine.h"

namespace {

struct Box {
    float left, right, bottom, top;
};

Box BoxOf(const platform::Node& node) {
    const platform::Vec2 at = node.WorldPosition();
    const platform::Vec2 half = node.size * (node.WorldScale() / 2);
    return {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
}

bool Overlap(const Box& a, const Box& b) {
    constexpr float kSlack = 1;
    return a.left + kSlack < b.right && b.left + kSlack < a.right && a.bottom + kSlack < b.top && b.bottom + kSlack < a.top;
}

bool Within(const platform::Node& node, const platform::Node& ancestor) {
    for (const platform::Node* n = &node; n; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

bool InsideAButton(const platform::Node& node) {
    for (const platform::Node* n = &node; n; n = n->parent())
        if (n->GetComponent<platform::Button>()) return true;
    return false;
}

// The field's banners pass over the rows for a moment, while no card can be chosen.
bool InABanner(const platform::Node& node) {
    for (const platform::Node* n = &node; n; n = n->parent())
        if (n->name == "mapNameView" || n->name == "poisonAlert") return true;
    return false;
}

// The layer a node is drawn in: its nearest ancestor (or itself) with a picture that covers the
// whole canvas (a panel's backdrop) or the whole of its parent (a view laid over its window), or
// the screen's root.
bool CoversItsLayer(const platform::Node& n) {
    const bool canvas = n.size.x >= platform::kCanvasWidth && n.size.y >= platform::kCanvasHeight;
    const bool parent = n.position.x == 0 && n.position.y == 0 && n.size.x >= n.parent()->size.x &&
                        n.size.y >= n.parent()->size.y;
    return n.GetComponent<platform::Image>() && (canvas || parent);
}

const platform::Node* LayerOf(const platform::Node& node) {
    const platform::Node* n = &node;
    for (; n->parent(); n = n->parent())
        if (CoversItsLayer(*n)) return n;
    return n;
}

// The part of the screen a text is laid out in: its parent, or its parent's parent when the
// parent is a small piece of it (a strip, a badge) rather than a panel of its own.
const platform::Node* Container(const platform::Node& text) {
    const platform::Node* parent = text.parent();
    const bool piece = parent->size.x < 300 && parent->size.y < 300 && parent->parent();
    return piece && !parent->GetComponent<platform::Button>() ? parent->parent() : parent;
}

// Every text box, shown or hidden, that reaches into a button of its own layer that it is not
// part of, or into another text box of its container.
std::vector<std::string> CrowdedTexts(platform::Node& root) {
    std::vector<std::string> found;
    std::vector<platform::Node*> texts, buttons;
    root.Walk([&](platform::Node& node) {
        if (node.GetComponent<platform::Button>()) buttons.push_back(&node);
        if (node.GetComponent<platform::Text>() && !InsideAButton(node) && !InABanner(node)) texts.push_back(&node);
    });
    for (platform::Node* text : texts)
        for (platform::Node* button : buttons)
            if (LayerOf(*text) == LayerOf(*button) && !Within(*text, *button) && Overlap(BoxOf(*text), BoxOf(*button)))
                found.push_back(text->name + " / " + button->name);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (Container(*texts[i]) == Container(*texts[j]) && Overlap(BoxOf(*texts[i]), BoxOf(*texts[j])))
                found.push_back(texts[i]->name + " / " + texts[j]->name + " in " + Container(*texts[i])->name);
    return found;
}

// A text grows with the player's text size only as far as its box holds it, so a larger text
// runs over nothing as long as no box reaches into a control or into the next text. Every
// screen, with every panel it builds, keeps to that.
TEST(TextRoomTest, NoTextBoxReachesIntoAButtonOrAnotherText) {
    testing_support::TestEngine test;
    testing_support::StartGameToTitle(test);
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.dungeonName = "Sougen";
    run.dungeonFloor = 1;
    run.id = 1;
    for (const char* screen : {"Title", "Menu", "Field", "Battle"}) {
        SCOPED_TRACE(screen);
        test.engine->LoadScreen(screen);
        test.Frames(3);
        EXPECT_EQ(test.engine->CurrentScreen(), screen);
        for (const auto& overlap : CrowdedTexts(test.engine->ScreenRoot())) ADD_FAILURE() << overlap;
    }
}

}  // namespace
