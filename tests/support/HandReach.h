#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/PagedRow.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"

namespace testing_support {

// The narrowest tap target a card of a hand may have, in canvas units.
constexpr float kMinCardTapWidth = 80;

// The item of `row` that a tap at `at` reaches through the input hit test, or null.
inline platform::Node* ItemHitAt(platform::Engine& engine, platform::PagedRow& row, platform::Vec2 at) {
    for (platform::Node* n = engine.input().HitTest(at); n; n = n->parent())
        if (n->parent() == &row.node()) return n;
    return nullptr;
}

// Turns the hand to the page of `item` by tapping its page buttons, as a finger would.
inline void TurnToPageOf(platform::ScriptRunner& runner, platform::PagedRow& row, platform::Node& item) {
    const int wanted = row.PageOf(item);
    for (int turns = row.PageCount(); row.Page() != wanted && turns > 0; --turns) {
        platform::Node& button = (wanted > row.Page() ? row.nextButton : row.previousButton)->node();
        ASSERT_EQ(runner.WhyUntappable(button, button.name), "");
        runner.Tap(button);
    }
    ASSERT_EQ(row.Page(), wanted);
}

// Every item of the hand, reached by its page buttons, is drawn whole on the canvas, at least
// kMinCardTapWidth wide, and a tap anywhere across its width (at its centre line and at the
// height of its name) reaches it and no other.
inline void ExpectEveryItemCanBeHitWhereDrawn(platform::Engine& engine, platform::ScriptRunner& runner,
                                              platform::PagedRow& row) {
    std::vector<platform::Node*> items;
    for (const auto& child : row.node().children())
        if (!child->IsDestroyed()) items.push_back(child.get());
    for (platform::Node* item : items) {
        SCOPED_TRACE(item->name + " of " + std::to_string(items.size()));
        TurnToPageOf(runner, row, *item);
        engine.Frame(1.0f / 60);
        ASSERT_TRUE(item->ActiveInHierarchy());
        const platform::Vec2 centre = item->WorldPosition();
        const platform::Vec2 half = item->size * (item->WorldScale() / 2);
        EXPECT_GE(2 * half.x, kMinCardTapWidth);
        EXPECT_GE(centre.x - half.x, -platform::kCanvasWidth / 2 - 0.5f);
        EXPECT_LE(centre.x + half.x, platform::kCanvasWidth / 2 + 0.5f);
        float nameY = centre.y;
        if (auto* name = item->Find("cardNameStrip")) nameY = name->WorldPosition().y;
        for (float y : {centre.y, nameY})
            for (float x : {centre.x - half.x + 2, centre.x, centre.x + half.x - 2})
                EXPECT_EQ(ItemHitAt(engine, row, {x, y}), item) << "at " << x << ", " << y;
    }
}

}  // namespace testing_support
