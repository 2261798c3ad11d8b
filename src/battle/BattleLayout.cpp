/*
 * Builds the battle screen in code as a tree of nodes under one root that also carries the
 * BattleManager. Each builder places its nodes at fixed positions and stores pointers to the
 * changing parts in the manager, the monster or the result panel, which fill them in later. Hit
 * effects and hand cards are not built here; the manager gets factories for them. The stored
 * pointers are the builders' shared state, so their order counts: the impact effects need the
 * party's status and the monster, and the card panels need the result and treasure panels.
 */
#include "battle/BattleLayout.h"

#include "battle/AttackEffectScript.h"
#include "battle/BattleCardObj.h"
#include "battle/BattleImpact.h"
#include "battle/BattleManager.h"
#include "battle/BattleMonster.h"
#include "battle/BattleResultPanel.h"
#include "battle/BattleTemplates.h"
#include "battle/CardAreaSpaceAdjustment.h"
#include "battle/ConditionObj.h"
#include "battle/EnemyAlertPanel.h"
#include "battle/PanelCloser.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListPanel.h"
#include "cards/TreasureInfoPanel.h"
#include "content/Condition.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/PagedRow.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "settings/PlayerSettings.h"
#include "ui/Kit.h"

namespace battle {

namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

constexpr Color kHpFill = ui::theme::kHpFill;
constexpr Color kExpFill = ui::theme::kExpFill;
constexpr Color kLabelColour = ui::theme::kLabelText;
// The four buttons stand 176 apart, so a width of 160 leaves gaps of 16, and the outer edges at
// 264 + 80 = 344 stay inside the row's half width of 360.
constexpr Vec2 kCommandSize{160, 84};

// A clip that fades in, holds and fades out, calling `operations` as it ends.
platform::Animator& AddBannerClip(Node& node, float length, std::vector<std::string> operations) {
    // The hold runs from 0.15 s to 0.2 s before the end, so the length must be more than 0.35 s
    // for the keys to stay in order. A length of 1 gives keys at 0, 0.15, 0.8 and 1.
    platform::AnimationClip clip;
    clip.name = "Show";
    clip.length = length;
    clip.tracks.push_back(
        {platform::AnimationTrack::Property::Alpha, {{0, 0}, {0.15f, 1}, {length - 0.2f, 1}, {length, 0}}});
    // The operations sit on the clip's last moment, after the fade. An empty list leaves the
    // banner active but transparent, and then the turn itself has to switch it off.
    for (auto& op : operations) clip.events.push_back({length, std::move(op)});
    auto& animator = node.AddComponent<platform::Animator>();
    animator.AddClip(std::move(clip));
    // The turn only switches the banner's node on and never names a clip, so the clip has to be
    // the default one.
    animator.SetDefaultClip("Show");
    return animator;
}

// The strip ignores taps, so a banner passing over the screen does not take them from what lies
// under it. The text's name matters: BuildBanners finds the child by "bannerText" to rename or
// resize it.
Node& AddBanner(Node& parent, const std::string& name, const std::string& text, Vec2 position, Color strip) {
    auto& banner = parent.AddChild(name, position, {720, 110});
    banner.AddComponent<platform::Image>("", strip).raycastTarget = false;
    ui::AddText(banner, "bannerText", text, {0, 0}, {700, 100}, 48, platform::TextAlign::Center, platform::Color::White());
    banner.SetActive(false);
    return banner;
}

// Where the monster stands in its view.
constexpr Vec2 kMonsterPlace{0, 50};

// A boss does not simply appear: it drops in from above, lands with a jolt that swells it past
// its size and settles. It fits in the alert's last second, between the monster's appearance
// and the start of the battle, and runs at the battle's speed like every clip of the screen.
platform::AnimationClip BossEntranceClip() {
    // The scale keys are shares of the boss's final size, so changing kBossScale keeps the shape
    // of the movement. The last key is kScale itself, which leaves the boss at its full size when
    // the clip is over.
    constexpr float kScale = BattleMonster::kBossScale;
    constexpr float kLand = 0.35f;
    platform::AnimationClip clip;
    clip.name = BattleMonster::kEntranceClip;
    clip.length = 0.9f;
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 0}, {0.15f, 1}}});
    // The fall starts 320 above the picture's place, passes it by 12 at the landing and is back at
    // 0 by 0.55 s. These are positions within enemyImage, where the picture rests at 0; on
    // enemyImage itself the last key would have to be 50.
    clip.tracks.push_back({platform::AnimationTrack::Property::PositionY, {{0, 320}, {kLand, -12}, {0.55f, 0}}});
    // The swelling peaks at 0.5 s, after the landing at 0.35 s, so it looks like the result of the
    // blow. It then dips to 0.97 of the size and settles at 0.9 s, the clip's end.
    clip.tracks.push_back({platform::AnimationTrack::Property::Scale,
                           {{0, kScale * 0.6f}, {kLand, kScale * 0.9f}, {0.5f, kScale * 1.12f}, {0.7f, kScale * 0.97f}, {0.9f, kScale}}});
    return clip;
}

// The monster's own texts and bars go to the BattleMonster component, while the manager keeps the
// view it shows and hides and the image the hit effects are put on.
void BuildMonster(BattleManager& manager, Node& root) {
    auto& view = root.AddChild("enemyView");
    view.size = {720, 560};
    view.position = {0, 330};
    auto& monster = view.AddComponent<BattleMonster>();
    manager.battleMonster = &monster;
    manager.enemyView = &view;

    monster.monsterNameText = &ui::AddText(view, "monsterNameText", "", {0, 250}, {420, 50}, 38, platform::TextAlign::Center, platform::Color::White());
    // The hit effects and numbers go on enemyImage; the picture is its own child, so a boss's
    // size and entrance leave them as they are for every monster.
    auto& image = view.AddChild("enemyImage", kMonsterPlace, {300, 300});
    // The picture rests at the centre of its parent, which the entrance clip relies on for its
    // last position key.
    auto& picture = image.AddChild("monsterPicture", {0, 0}, {300, 300});
    monster.monsterSprite = &picture.AddComponent<platform::Image>();
    monster.entrance = &picture.AddComponent<platform::Animator>();
    // Unlike the banners' animators, this one gets no default clip, so the entrance is left to be
    // started by its name and an ordinary monster can do without it.
    monster.entrance->AddClip(BossEntranceClip());
    manager.enemyImage = &image;

    monster.hpSlider = &ui::AddSlider(view, "hpSlider", {0, -128}, {420, 22}, {0.85f, 0.3f, 0.3f, 1});
    monster.hpText = &ui::AddText(view, "hpText", "", {0, -158}, {300, 34}, 26, platform::TextAlign::Center, platform::Color::White());
    // Each row holds the address of the pointer to fill, so one loop can build the three numbers
    // and store each text in its own field of the monster.
    const struct {
        const char* label;
        const char* name;
        platform::Text** field;
        float x;
    } numbers[] = {{"攻撃", "attackText", &monster.attackText, -200},
                   {"防御", "guardText", &monster.guardText, 0},
                   {"回復", "healText", &monster.healText, 200}};
    for (const auto& n : numbers) {
        // Label and number share the centre x with a shift to either side: for -200 the label
        // stands at -250 and the number at -170.
        ui::AddText(view, std::string(n.name) + "Label", n.label, {n.x - 50, -198}, {80, 36}, 24, platform::TextAlign::Center, kLabelColour);
        *n.field = &ui::AddText(view, n.name, "", {n.x + 30, -198}, {80, 36}, 30, platform::TextAlign::Center, platform::Color::White());
    }

    // The box groups element, state, weakness and resistance, so that the monster can show or hide
    // them together through elementBox.
    auto& box = view.AddChild("elementBox", {270, 200}, {160, 150});
    box.AddComponent<platform::Image>("", Color{0, 0, 0, 0.45f}).raycastTarget = false;
    auto& icon = box.AddChild("elementIcon", {-50, 45}, {44, 44});
    monster.elementIcon = &icon.AddComponent<platform::Image>();
    monster.elementIcon->raycastTarget = false;
    monster.stateText = &ui::AddText(box, "stateText", "", {24, 45}, {100, 40}, 24, platform::TextAlign::Center, platform::Color::White());
    ui::AddText(box, "weakLabel", "弱点", {-42, 0}, {70, 36}, 22, platform::TextAlign::Center, kLabelColour);
    monster.weakText = &ui::AddText(box, "weakText", "", {39, 0}, {80, 36}, 24, platform::TextAlign::Center, platform::Color::White());
    ui::AddText(box, "registLabel", "耐性", {-42, -44}, {70, 36}, 22, platform::TextAlign::Center, kLabelColour);
    monster.registText = &ui::AddText(box, "registText", "", {39, -44}, {80, 36}, 22, platform::TextAlign::Center, platform::Color::White());
    monster.elementBox = &box;
    box.SetActive(false);
    // The view stays hidden through the first half of the alert; MonsterAppear fills in the
    // monster's data and then switches it on.
    view.SetActive(false);
}

// The counter for kConditions[k] is stored in slot k, but the manager looks counters up with
// SlotOf(condition). The two orders have to agree, or a condition would show and tick under
// another one's name.
void BuildConditions(BattleManager& manager, Node& status) {
    for (int k = 0; k < BattleManager::kConditionSlots; ++k) {
        const content::ConditionFacts& facts = content::FactsOf(content::kConditions[static_cast<std::size_t>(k)]);
        // The counters are 110 apart and 104 wide, which leaves 6 between them: slot 0 stands at
        // -275, slot 1 at -165.
        auto& counter = status.AddChild("conditionObj" + std::to_string(k),
                                        {-275.0f + 110.0f * static_cast<float>(k), -72}, {104, 36});
        counter.AddComponent<platform::Image>("", facts.colour).raycastTarget = false;
        auto& icon = counter.AddChild("conditionIcon", {-38, 0}, {30, 30});
        icon.AddComponent<platform::Image>(content::ConditionIcon(facts.condition)).raycastTarget = false;
        auto& condition = counter.AddComponent<ConditionObj>();
        ui::AddText(counter, "conditionName", facts.name, {-1, 0}, {42, 36}, 18, platform::TextAlign::Center, platform::Color::White());
        condition.conditionTurnText = &ui::AddText(counter, "conditionTurnText", "", {37, 0}, {28, 36}, 22, platform::TextAlign::Center, platform::Color::White());
        // The manager reads and ticks the turns through this pointer, so the condition's state
        // lives in the counter component and not in a second list.
        manager.conditionObj[static_cast<std::size_t>(k)] = &condition;
        counter.SetActive(false);
    }
}

// BuildImpact takes the status node, the HP bar and the guard text from the manager, so this has
// to run before it.
void BuildPlayerStatus(BattleManager& manager, Node& root) {
    auto& status = root.AddChild("playerImage", {0, -182}, {720, 190});
    status.AddComponent<platform::Image>("", Color{0.05f, 0.05f, 0.08f, 0.7f}).raycastTarget = false;
    manager.playerImage = &status;

    ui::AddText(status, "levelLabel", "Lv", {-315, 62}, {50, 40}, 26, platform::TextAlign::Center, kLabelColour);
    manager.levelText = &ui::AddText(status, "levelText", "", {-260, 62}, {60, 40}, 30, platform::TextAlign::Center, platform::Color::White());
    ui::AddText(status, "hpLabel", "HP", {-195, 62}, {60, 40}, 24, platform::TextAlign::Center, kLabelColour);
    manager.hpSlider = &ui::AddSlider(status, "hpSlider", {20, 62}, {360, 22}, kHpFill);
    manager.hpText = &ui::AddText(status, "hpText", "", {280, 62}, {150, 40}, 26, platform::TextAlign::Center, platform::Color::White());
    ui::AddText(status, "expLabel", "EXP", {-195, 28}, {60, 30}, 20, platform::TextAlign::Center, kLabelColour);
    manager.expSlider = &ui::AddSlider(status, "expSlider", {20, 28}, {360, 12}, kExpFill);
    manager.expText = &ui::AddText(status, "expText", "", {280, 28}, {150, 30}, 20, platform::TextAlign::Center, platform::Color::White());

    // The same kind of table as for the monster, but the addresses are those of the manager's
    // fields. The numbers start at "0" because no card is selected yet.
    const struct {
        const char* label;
        const char* name;
        platform::Text** field;
        float x;
    } totals[] = {{"攻撃", "attackText", &manager.attackText, -220},
                  {"防御", "guardText", &manager.guardText, 0},
                  {"回復", "healText", &manager.healText, 220}};
    for (const auto& t : totals) {
        ui::AddText(status, std::string(t.name) + "Label", t.label, {t.x - 50, -20}, {80, 40}, 24, platform::TextAlign::Center, kLabelColour);
        *t.field = &ui::AddText(status, t.name, "0", {t.x + 40, -20}, {100, 40}, 34, platform::TextAlign::Center, platform::Color::White());
    }
    BuildConditions(manager, status);
}

void BuildHandAndAttackRow(BattleManager& manager, Node& root) {
    // Selected cards become children of this row, and the manager counts its children to know how
    // many hits are left. Anything else added here would be taken for a card.
    auto& attackRow = root.AddChild("attackCards", {0, 0}, {720, 180});
    manager.attackCards = &attackRow;
    manager.attackCardsLayout =
        &attackRow.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Horizontal, 5);
    // The spacing rules keep a short row apart; a long one tightens to stay on the screen.
    manager.attackCardsLayout->fitToNode = true;

    auto& row = platform::AddPagedRow(root, "handArea", {0, -365}, {720, 180});
    // A card chosen on another page lights that page's button.
    row.marked = [](const Node& item) {
        // An item without a BattleCardObj counts as not marked, so the check can be asked of
        // whatever node the row holds.
        const auto* card = item.GetComponent<BattleCardObj>();
        return card && card->selectCard == 1;
    };
    // The adjuster sits on the hand's own node and needs the row to work on. The manager calls it
    // after cards have been added to the hand, when it is filled at the start, drawn again or
    // returned for the result.
    auto& ajuster = row.node().AddComponent<CardAreaSpaceAdjustment>();
    ajuster.handRow = &row;
    manager.handArea = &row.node();
    manager.handCardsAjuster = &ajuster;
    // The manager calls this factory once for each battle card in the deck, with the hand as the
    // parent.
    manager.cardObj = templates::BuildHandCard;
}

void BuildCommands(BattleManager& manager, Node& root) {
    // Between the hand (down to -449) and the advertising banner (the lowest 100 units).
    auto& area = root.AddChild("buttonArea", {0, -494}, {720, 84});
    // The four commands are switched as one node: hidden here, shown when the alert ends, hidden
    // again while a turn plays and shown once the hand has been drawn.
    manager.buttonArea = &area;
    // The buttons hold the manager by reference. It is a component of the root they hang under, so
    // the two belong to the same tree.
    ui::AddButton(area, "AllSelect", "全選択", {-264, 0}, kCommandSize, [&manager] { manager.AllSelect(); });
    ui::AddButton(area, "AllRemove", "全解除", {-88, 0}, kCommandSize, [&manager] { manager.AllRemove(); });
    ui::AddButton(area, "ShowDeck", "デッキ", {88, 0}, kCommandSize, [&manager] { manager.ShowDeck(); });
    ui::AddButton(area, "AttackStart", "攻撃！", {264, 0}, kCommandSize, [&manager] { manager.AttackStart(); });
    area.SetActive(false);

    auto& back =
        ui::AddButton(root, "ShowReturnPanel", "戻る", {-290, 600}, {120, 64}, [&manager] { manager.ShowReturnPanel(); });
    manager.returnButton = &back.node();
    // Start decides whether this button appears, from the dungeon's name; in some dungeons the
    // battle cannot be left this way.
    back.node().SetActive(false);
}

void BuildEffects(BattleManager& manager) {
    using templates::BuildHitEffect;
    using templates::BuildNumberEffect;
    // The colours are in the order of the manager's effect slots, and AttackCreate picks the slot
    // from the card's element. The loop runs over the manager's slots and indexes this table
    // unchecked, so a new slot needs a colour here too.
    const Color hitColours[] = {
        {1, 1, 1, 1}, {1, 0.45f, 0.3f, 1}, {0.4f, 0.6f, 1, 1}, {0.8f, 0.65f, 0.3f, 1}, {0.45f, 0.9f, 0.45f, 1}};
    for (std::size_t slot = 0; slot < manager.attackEffects.size(); ++slot) {
        const Color colour = hitColours[slot];
        // The colour is captured by value because the table is gone when this function returns,
        // while the factory is called at each hit of the battle.
        manager.attackEffects[slot] = [colour](Node& parent) -> AttackEffectScript& {
            return BuildHitEffect(parent, colour);
        };
    }
    // These four share one look, a number in a colour with a sound's name. The manager sets the
    // amount in the effect's damage field, for a heal or a guard as well.
    manager.healEffectObj = [](Node& p) -> AttackEffectScript& {
        return BuildNumberEffect(p, {0.4f, 1, 0.5f, 1}, "Effect/Heal");
    };
    manager.guardEffectObj = [](Node& p) -> AttackEffectScript& {
        return BuildNumberEffect(p, {0.5f, 0.8f, 1, 1}, "Effect/Guard");
    };
    manager.enemyAttackEffectObj = [](Node& p) -> AttackEffectScript& {
        return BuildNumberEffect(p, {1, 0.35f, 0.35f, 1}, "Effect/Hit", {1, 0.45f, 0.4f, 0.8f});
    };
    manager.enemyHealEffectObj = [](Node& p) -> AttackEffectScript& {
        return BuildNumberEffect(p, {0.4f, 1, 0.5f, 1}, "Effect/Heal");
    };
}

// The flashes and shakes live on the battle root, which is also what a screen shake moves.
void BuildImpact(BattleManager& manager, Node& root) {
    // The fields copied below are plain pointers and values read at this moment, so the player's
    // status and the monster must already be built.
    auto& impact = root.AddComponent<BattleImpact>();
    // The speed and the shake setting are copied, not linked: a change made to either after the
    // screen is built would not reach the effects.
    impact.speed = manager.speed;
    impact.shakes = !settings::PlayerSettings::ReduceShake();
    impact.screen = &root;
    impact.party = manager.playerImage;
    impact.monsterPicture = manager.battleMonster->monsterSprite;
    impact.hpBar = manager.hpSlider;
    // The guard's number is reached through its node, since an effect moves and scales nodes,
    // while the bar and the picture are given as components.
    impact.guardTotal = &manager.guardText->node();
    manager.impact = &impact;
}

// The banners only show and fade; the turn waits for their clips' ends and puts them away.
void BuildBanners(BattleManager& manager, Node& root) {
    // The two action banners carry no closing operation. The turn waits for the end of the clip
    // and then hides the banner, so that nothing of the next step starts under it.
    auto& player = AddBanner(root, "playerActionPanel", "zi & dor の攻撃！", {0, 10}, {0.15f, 0.3f, 0.6f, 0.85f});
    AddBannerClip(player, 1.0f, {});
    manager.playerActionPanel = &player;

    auto& enemy = AddBanner(root, "enemyActionPanel", "モンスターの行動！", {0, 10}, {0.6f, 0.15f, 0.15f, 0.85f});
    AddBannerClip(enemy, 1.0f, {});
    manager.enemyActionPanel = &enemy;

    // "Turn N" only announces: the turn has already begun, so it closes itself.
    auto& turn = AddBanner(root, "turnPanel", "", {0, 10}, {0, 0, 0, 0.7f});
    AddBannerClip(turn, 1.0f, {"Close"});
    // The component that answers the clip's "Close" has to be on the same banner as the animator.
    turn.AddComponent<PanelCloser>();
    manager.turnPanel = &turn;
    // The text is found under the name AddBanner gave it and renamed afterwards. The manager keeps
    // the pointer and writes the turn's number into it.
    Node* turnText = turn.FindChild("bannerText");
    turnText->name = "turnText";
    manager.turnText = turnText->GetComponent<platform::Text>();

    auto& poison = AddBanner(root, "poisonAlert", "毒のダメージ！", {0, -60}, {0.4f, 0.15f, 0.5f, 0.85f});
    // A smaller strip than the shared 720 by 110, so the text's box and font shrink with it to
    // stay inside. It stands at -60, below the other banners' 10, because the "Turn" banner can be
    // up at the same time.
    poison.size = {400, 70};
    poison.FindChild("bannerText")->size = {390, 60};
    poison.FindChild("bannerText")->GetComponent<platform::Text>()->fontSize = 34;
    AddBannerClip(poison, 1.0f, {"Close"});
    poison.AddComponent<PanelCloser>();
    manager.poisonAlert = &poison;
}

// The battle's opening waits on this clip: the monster comes halfway, the first turn at its end.
void BuildAlert(BattleManager& manager, Node& root) {
    auto& alert = ui::AddOverlay(root, "EnemyAlertPanel", 0.35f);
    // The dimming layer covers the screen but lets taps through, as the alert has nothing to
    // press.
    alert.GetComponent<platform::Image>()->raycastTarget = false;
    auto& strip = alert.AddChild("alertStrip");
    strip.size = {720, 160};
    strip.position = {0, 40};
    strip.AddComponent<platform::Image>("", Color{0.7f, 0.1f, 0.1f, 0.85f}).raycastTarget = false;
    ui::AddText(strip, "alertText", "WARNING!!", {0, 22}, {700, 70}, 60, platform::TextAlign::Center, platform::Color::White());
    ui::AddText(strip, "alertSubText", "モンスターが現れた！", {0, -44}, {700, 44}, 30, platform::TextAlign::Center, platform::Color::White());
    platform::AnimationClip clip;
    clip.name = "Alert";
    clip.length = 2.0f;
    // The alert is fully visible from 0.2 s to 1.7 s, so the monster, which appears at 1.0 s,
    // comes in under it and is seen clearly when the alert fades.
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 0}, {0.2f, 1}, {1.7f, 1}, {2.0f, 0}}});
    auto& animator = alert.AddComponent<platform::Animator>();
    animator.AddClip(std::move(clip));
    animator.SetDefaultClip("Alert");
    manager.alertAnimator = &animator;
    alert.AddComponent<EnemyAlertPanel>();
    // The alert opens the battle, so it is switched on here, unlike the other overlays, which wait
    // for the manager to show them.
    alert.SetActive(true);
}

// Three ways out of a defeat. The last goes through ReturnBaseDefeated, which notes the defeat in
// the player's data before leaving, where the return panel's button does not.
void BuildGameOver(BattleManager& manager, Node& root) {
    auto& panel = ui::AddOverlay(root, "gameOverPanel", 0.8f);
    ui::AddText(panel, "gameOverText", "GAME OVER", {0, 260}, {700, 100}, 80, platform::TextAlign::Center, {0.9f, 0.25f, 0.25f, 1});
    ui::AddText(panel, "gameOverSubText", "zi と dor は力尽きた…", {0, 160}, {700, 50}, 30, platform::TextAlign::Center, platform::Color::White());
    ui::AddButton(panel, "BattleRetry", "リトライ", {0, 0}, {360, 90}, [&manager] { manager.BattleRetry(); });
    ui::AddButton(panel, "TitleBack", "タイトルへ", {0, -120}, {360, 90}, [&manager] { manager.TitleBack(); });
    ui::AddButton(panel, "ReturnBase", "拠点に戻る", {0, -240}, {360, 90}, [&manager] { manager.ReturnBaseDefeated(); });
    manager.gameOverPanel = &panel;
}

void BuildReturnPanel(BattleManager& manager, Node& root) {
    auto& panel = ui::AddOverlay(root, "returnPanel");
    auto& window = ui::AddFramedPanel(panel, "window", {0, 0}, {600, 420});
    ui::AddText(window, "returnText", "拠点に戻りますか？\nこの戦闘の結果は残りません。", {0, 90}, {560, 140}, 30, platform::TextAlign::Center, platform::Color::White());
    // The left button leaves the battle and the right one only closes this panel. Neither pauses
    // the turn while the panel is open.
    ui::AddButton(window, "QuickReturn", "戻る", {-130, -110}, {220, 90}, [&manager] { manager.QuickReturn(); });
    ui::AddButton(window, "CloseReturnPanel", "やめる", {130, -110}, {220, 90}, [&manager] { manager.CloseReturnPanel(); });
    manager.returnPanel = &panel;
}

// The panel is returned as well as stored in the manager, because the treasure panel is hooked up
// to it next.
BattleResultPanel& BuildResultPanel(BattleManager& manager, Node& root) {
    auto& panel = ui::AddOverlay(root, "battleResultPanel");
    auto& result = panel.AddComponent<BattleResultPanel>();
    manager.battleResultPanel = &result;
    auto& window = ui::AddFramedPanel(panel, "window", {0, 20}, {660, 1040});
    ui::AddText(window, "resultTitle", "VICTORY!!", {0, 460}, {600, 70}, 54, platform::TextAlign::Center, {1, 0.85f, 0.3f, 1});

    auto& area = window.AddChild("resultArea", {0, 230}, {580, 360});
    auto& lines = area.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Grid, 0);
    // Cells of 44 in one column without spacing: the area's height of 360 holds eight bonus lines,
    // 352 in all.
    lines.cellSize = {580, 44};
    lines.columns = 1;
    result.resultArea = &area;
    // The panel gets a factory and not ready lines, since the bonuses won are known only at the
    // end of the battle.
    result.bonusResultText = templates::BuildBonusLine;

    ui::AddText(window, "expLabel", "経験値", {-200, 10}, {200, 50}, 30, platform::TextAlign::Center, kLabelColour);
    result.expText = &ui::AddText(window, "expText", "", {60, 10}, {200, 50}, 40, platform::TextAlign::Center, platform::Color::White());
    auto& icon = window.AddChild("elementIcon", {-200, -50}, {48, 48});
    result.elementIcon = &icon.AddComponent<platform::Image>();
    result.elementIcon->raycastTarget = false;
    result.elementNumText = &ui::AddText(window, "elementNumText", "", {60, -50}, {200, 50}, 40, platform::TextAlign::Center, platform::Color::White());

    auto& drop = window.AddChild("dropItemObj", {220, -20}, {160, 200});
    auto& dropImage = drop.AddChild("dropItemImage");
    dropImage.size = {160, 200};
    result.dropItemImage = &dropImage.AddComponent<platform::Image>();
    result.dropItemImage->raycastTarget = false;
    ui::AddText(drop, "dropText", "GET!!", {0, -120}, {200, 36}, 24, platform::TextAlign::Center, {1, 0.9f, 0.4f, 1});
    result.dropItemObj = &drop;
    // The drop stays hidden by default, as a battle without a capture gives none.
    drop.SetActive(false);

    ui::AddText(window, "levelLabel", "Lv", {-255, -170}, {70, 44}, 28, platform::TextAlign::Center, kLabelColour);
    result.levelText = &ui::AddText(window, "levelText", "", {-180, -170}, {80, 44}, 34, platform::TextAlign::Center, platform::Color::White());
    result.expSlider = &ui::AddSlider(window, "expSlider", {40, -220}, {400, 16}, kExpFill);
    result.expBarText = &ui::AddText(window, "expBarText", "", {40, -250}, {300, 34}, 24, platform::TextAlign::Center, platform::Color::White());
    result.hpSlider = &ui::AddSlider(window, "hpSlider", {40, -300}, {400, 22}, kHpFill);
    result.hpText = &ui::AddText(window, "hpText", "", {40, -334}, {300, 34}, 24, platform::TextAlign::Center, platform::Color::White());

    auto& levelUp = window.AddChild("levelUpPanel", {120, -170}, {300, 60});
    levelUp.AddComponent<platform::Image>("", Color{0.85f, 0.55f, 0.1f, 0.9f}).raycastTarget = false;
    ui::AddText(levelUp, "levelUpText", "LEVEL UP!!", {0, 0}, {290, 56}, 36, platform::TextAlign::Center, platform::Color::White());
    result.levelUpPanel = &levelUp;
    // Hidden like the drop; the manager hands the panel a levelUp flag that tells whether the
    // party rose a level.
    levelUp.SetActive(false);

    // The button belongs to the result panel itself, so from here on the way out no longer runs
    // through the manager.
    ui::AddButton(window, "DropCheck", "OK", {0, -440}, {280, 90}, [&result] { result.DropCheck(); });
    return result;
}

void BuildTreasurePanel(BattleResultPanel& result, Node& root) {
    auto& panel = ui::AddOverlay(root, "battleTreasureInfoPanel");
    auto& window = ui::AddFramedPanel(panel, "window", {0, 0}, {660, 1120});
    auto& treasure = cards::BuildTreasureInfoPanel(panel, window, "イマージュを捕獲した！");
    // The battle is left when the treasure panel closes, so the player sees the captured card
    // before the screen changes.
    treasure.onClosed = [&result] { result.BackFieldScene(); };
    result.battleTreasureInfoPanel = &treasure;
}

// Reads the treasure panel through the manager's result panel, so both of those must exist before
// this runs.
void BuildCardPanels(BattleManager& manager, Node& root) {
    auto& info = cards::BuildCardInfoPanel(root, cards::CardTrashKind::Battle);
    // Asked each time instead of copied: the answer turns true during the battle, when the manager
    // has moved its deck back into the player's data.
    info.battleDeckReturned = [&manager] { return manager.deckWrittenBack; };
    auto* treasure = manager.battleResultPanel->battleTreasureInfoPanel;
    info.recheckTreasurePanel = [treasure] { treasure->RecheckIfShown(); };
    // The deck list takes the address of the card panel, so the card panel has to be built first.
    // It is then moved behind the list in sibling order, to open over it.
    auto& deck = cards::BuildDeckListPanel(root, &info);
    treasure->deckListPanel = &deck;
    info.node().SetAsLastSibling();
    manager.cardInfoPanel = &info;
    manager.deckListPanel = &deck;
}

}  // namespace

// The root gets the canvas size, and the manager is added first so that each builder can store its
// parts in it. The manager does its own work later, in Start.
BattleManager& BuildBattleScreen(Node& screenRoot) {
    auto& root = screenRoot.AddChild("BattleManager");
    root.size = {platform::kCanvasWidth, platform::kCanvasHeight};
    auto& manager = root.AddComponent<BattleManager>();
    // Added before the other children, so that the background lies under them. Start replaces the
    // plain colour's missing picture with the dungeon's.
    auto& background = root.AddChild("backGroundImage");
    background.size = root.size;
    manager.backGroundImage = &background.AddComponent<platform::Image>("", Color{0.55f, 0.6f, 0.55f, 1});
    manager.backGroundImage->raycastTarget = false;

    BuildPlayerStatus(manager, root);
    BuildMonster(manager, root);
    BuildHandAndAttackRow(manager, root);
    BuildCommands(manager, root);
    BuildEffects(manager);
    // Has to follow the status and the monster, whose pointers it copies out of the manager.
    BuildImpact(manager, root);
    BuildBanners(manager, root);
    BuildAlert(manager, root);
    BattleResultPanel& result = BuildResultPanel(manager, root);
    BuildTreasurePanel(result, root);
    BuildGameOver(manager, root);
    BuildReturnPanel(manager, root);
    BuildCardPanels(manager, root);
    return manager;
}

}  // namespace battle
