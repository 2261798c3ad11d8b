#include "BattleTestSupport.h"

#include "platform/Animator.h"
#include "settings/PlayerSettings.h"

namespace battle::test {
namespace {

class BossEntranceTest : public BattleFixture {};

// A boss is drawn larger than an ordinary monster and comes in moving; at every battle speed
// its entrance is over, at rest and full size, by the time the first selection opens, so the
// battle's own waits are the same as an ordinary one's.
TEST_F(BossEntranceTest, ABossComesInLargeAndIsAtRestWhenTheBattleStarts) {
    const struct {
        int effectType;  // 0 an ordinary monster, 1 and 2 a boss, 3 a god
        int speed;
        float scale;
    } cases[] = {{0, 1, 1}, {0, 4, 1}, {1, 1, BattleMonster::kBossScale}, {2, 2, BattleMonster::kBossScale},
                 {3, 4, BattleMonster::kBossScale}};
    ASSERT_GE(BattleMonster::kBossScale, 1.4f);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect type " << c.effectType << " at x" << c.speed);
        settings::PlayerSettings::instance->SetBattleSpeed(c.speed);
        Dummy();
        run().effectType = c.effectType;
        test.engine->LoadScreen("Battle");
        test.Frames(1);
        manager = test.engine->ScreenRoot().GetComponentInChildren<BattleManager>();
        ASSERT_NE(manager, nullptr);
        platform::Node& image = manager->battleMonster->monsterSprite->node();
        const platform::Vec2 rest = image.position;
        bool moved = false;
        ASSERT_TRUE(Until(
            [&] {
                if (image.ActiveInHierarchy())
                    moved = moved || image.position.y != rest.y || image.alpha < 1 || image.scale != c.scale;
                return manager->buttonArea->activeSelf();
            },
            5));
        EXPECT_EQ(moved, c.effectType != 0) << "only a boss has an entrance";
        EXPECT_FALSE(image.GetComponent<platform::Animator>()->IsPlaying());
        EXPECT_FLOAT_EQ(image.scale, c.scale);
        EXPECT_FLOAT_EQ(image.position.y, rest.y);
        EXPECT_FLOAT_EQ(image.alpha, 1);
    }
    settings::PlayerSettings::instance->SetBattleSpeed(1);
}

}  // namespace
}  // namespace battle::test
