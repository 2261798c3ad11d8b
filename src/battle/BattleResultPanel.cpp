/*
 * Plays the victory display as one timed coroutine, then decides which screen follows. The base
 * rewards, the bonus set, the drop and the level-up flag are plain state that must be filled in
 * before the coroutine reads them. ExpCalc turns base values into totals through BattleRules, and
 * the sequence only counts up what has grown. DropCheck either leaves for the field or passes the
 * drop to the treasure panel, and BackFieldScene finishes the battle from there.
 */
#include "battle/BattleResultPanel.h"

#include "audio/SoundManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleMonster.h"
#include "battle/BonusText.h"
#include "cards/TreasureInfoPanel.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace battle {

namespace {

constexpr float kOpenWait = 0.5f;
constexpr float kLineWait = 0.25f;
constexpr float kCountWait = 0.5f;
constexpr float kDropScale = 0.75f;

void ShowBar(platform::Slider& bar, platform::Text& text, int value, int maximum) {
    bar.maxValue = static_cast<float>(maximum);
    bar.value = static_cast<float>(value);
    text.text = std::to_string(value) + " / " + std::to_string(maximum);
}

}  // namespace

const std::array<std::string, 4> BattleResultPanel::kElementSprites{"Fragment/Fire", "Fragment/Water",
                                                                     "Fragment/Earth", "Fragment/Wind"};

void BattleResultPanel::OnEnable() {
    // Showing the node again enables it again. Without this flag the sequence would run a second
    // time and add every bonus line twice.
    if (opened) return;
    opened = true;
    if (!playerData) playerData = state::PlayerData::instancePD;
    if (!gameData) gameData = state::GameData::instanceGD;
    if (!soundManager) soundManager = audio::SoundManager::instanceSM;
    ShowDrop();
    StartSequence(ResultShow());
}

void BattleResultPanel::GetEnemiesData(const BattleMonster& monster) {
    baseExp = monster.exp;
    expText->text = std::to_string(baseExp);
    ElementLoad(monster.elementType, monster.rank);
}

void BattleResultPanel::ElementLoad(content::Element elementType, int rank) {
    // The rank doubles as the fragment count before bonuses: a monster of rank 3 pays 3.
    baseElementNum = rank;
    elementNumText->text = std::to_string(rank);
    // By fragment: fire, water, earth, wind.
    static constexpr platform::Color kColours[] = {
        {0.7f, 0.4f, 0.4f, 1}, {0.6f, 0.6f, 0.8f, 1}, {0.7f, 0.7f, 0.5f, 1}, {0.6f, 0.8f, 0.6f, 1}};
    // RewardFragment replaces a negative fragment with wind, so the cast to an unsigned index
    // never sees one.
    const auto fragment = static_cast<std::size_t>(BattleRules::RewardFragment(elementType));
    elementIcon->sprite = elementSprite[fragment];
    elementNumText->color = kColours[fragment];
}

void BattleResultPanel::ShowDrop() {
    if (!dropItemType) return;
    dropItemObj->SetActive(true);
    dropItemImage->sprite = std::string(content::CardKindText(*dropItemType)) + "/" + std::to_string(dropItemID);
    dropItemImage->SetNativeSize();
    dropItemImage->node().scale = kDropScale;
}

// The result comes at the battle's speed too.
platform::Sequence BattleResultPanel::ResultShow() {
    // The speed is read once, so a change during the sequence has no effect on it. At speed 2 the
    // opening wait lasts 0.25 s; without a manager above, the waits run at speed 1.
    const auto* battle = node().GetComponentInParent<BattleManager>();
    const float speed = battle ? battle->speed : 1;
    co_await platform::Wait(kOpenWait / speed);
    // Lines appear in the order of the list, not in the order the bonuses were earned.
    for (content::VictoryBonus earned : content::kVictoryBonuses) {
        if (!bonus[earned]) continue;
        BonusCreate(earned);
        co_await platform::Wait(kLineWait / speed);
    }
    // Must come before the comparisons below, since both totals are 0 until it has run.
    ExpCalc();
    // Truncation can swallow a bonus: a base of 2 at ratio 1.25 stays 2, and then there is no wait
    // and no cue.
    if (totalExp > baseExp) {
        co_await platform::Wait(kCountWait / speed);
        PlayBonusCue();
        expText->text = std::to_string(totalExp);
    }
    if (totalElementNum > baseElementNum) {
        co_await platform::Wait(kCountWait / speed);
        PlayBonusCue();
        elementNumText->text = std::to_string(totalElementNum);
    }
    if (levelUp) {
        co_await platform::Wait(kCountWait / speed);
        levelUpPanel->SetActive(true);
    }
}

void BattleResultPanel::PlayBonusCue() {
    if (soundManager) soundManager->Bonus();
}

void BattleResultPanel::BonusCreate(content::VictoryBonus earned) {
    // BonusText reads its type in Start, so the type has to be set right after the line is built.
    BonusText& line = bonusResultText(*resultArea);
    line.bonusType = earned;
}

void BattleResultPanel::ExpCalc() {
    const float bonusRatio = BattleRules::BonusRatio(bonus);
    totalExp = BattleRules::Scaled(bonusRatio, baseExp);
    totalElementNum = BattleRules::Scaled(bonusRatio, baseElementNum);
    // The totals are ready by now, so the count-up works without player data; only the level and
    // the bars are left as they were.
    if (!playerData) return;
    levelText->text = std::to_string(playerData->level);
    ShowBar(*expSlider, *expBarText, playerData->exp, playerData->maxExp);
    ShowBar(*hpSlider, *hpText, playerData->hp, playerData->maxHP);
}

void BattleResultPanel::DropCheck() {
    if (!dropItemType) {
        engine().LoadScreen("Field");
        return;
    }
    if (dropItemType == content::CardKind::Monster) {
        BattleTreasureOn();
        // The range check comes before the indexing. Only a negative count is raised to 0; a count
        // of 0 or more stays.
        if (gameData && dropItemID >= 0 && static_cast<std::size_t>(dropItemID) < gameData->profile.monsterCount.size() &&
            gameData->profile.monsterCount[static_cast<std::size_t>(dropItemID)] < 0)
            gameData->profile.monsterCount[static_cast<std::size_t>(dropItemID)] = 0;
    }
    node().SetActive(false);
}

void BattleResultPanel::BattleTreasureOn() {
    // The card is offered before the panel is shown, so it is in place when the panel becomes
    // active. The drop type must be set, which DropCheck has tested.
    battleTreasureInfoPanel->Offer(cards::CopyOfTableCard(*dropItemType, dropItemID));
    battleTreasureInfoPanel->node().SetActive(true);
}

// Taking the monster that clears the game ends it, however its battle began: a retry after a
// defeat starts at once, without the story that set the ending's key the first time.
void BattleResultPanel::BackFieldScene() {
    if (dropItemID != static_cast<int>(state::GameData::kClearMonster)) return engine().LoadScreen("Field");
    if (playerData) playerData->eventKey = kEndingKey;
    engine().LoadScreen("Event");
}

}  // namespace battle
