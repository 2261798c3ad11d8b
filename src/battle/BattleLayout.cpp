#include "battle/BattleLayout.h"

#include "base/DeckListPanel.h"
#include "battle/AttackEffectScript.h"
#include "battle/BattleCardObj.h"
#include "battle/BattleImpact.h"
#include "battle/BattleManager.h"
#include "battle/BattleMonster.h"
#include "battle/BattleResultPanel.h"
#include "battle/BattleTemplates.h"
#include "battle/BattleTreasureInfoPanel.h"
#include "battle/CardAreaSpaceAdjustment.h"
#include "battle/ConditionObj.h"
#include "battle/EnemyAlertPanel.h"
#include "battle/PanelCloser.h"
#include "field/CardInfoPanel.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/PagedRow.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "settings/PlayerSettings.h"

namespace battle {

namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;
using templates::AddButton;
using templates::AddOverlay;
using templates::AddSlider;
using templates::AddText;

constexpr Color kPanelColour{0.12f, 0.12f, 0.16f, 1};
constexpr Color kHpFill{0.35f, 0.8f, 0.4f, 1};
constexpr Color kExpFill{0.4f, 0.6f, 0.95f, 1};
constexpr Color kLabelColour{0.85f, 0.85f, 0.85f, 1};
constexpr Vec2 kCommandSize{160, 84};

// A clip that fades in, holds and fades out, calling `operations` as it ends.
platform::Animator& AddBannerClip(Node& node, float length, std::vector<std::string> operations) {
    platform::AnimationClip clip;
    clip.name = "Show";
    clip.length = length;
    clip.tracks.push_back(
        {platform::AnimationTrack::Property::Alpha, {{0, 0}, {0.15f, 1}, {length - 0.2f, 1}, {length, 0}}});
    for (auto& op : operations) clip.events.push_back({length, std::move(op)});
    auto& animator = node.AddComponent<platform::Animator>();
    animator.AddClip(std::move(clip));
    animator.SetDefaultClip("Show");
    return animator;
}

Node& AddBanner(Node& parent, const std::string& name, const std::string& text, Vec2 position, Color strip) {
    auto& banner = parent.AddChild(name, position, {720, 110});
    banner.AddComponent<platform::Image>("", strip).raycastTarget = false;
    AddText(banner, "bannerText", {0, 0}, {700, 100}, 48, text);
    banner.SetActive(false);
    return banner;
}

Node& AddWindow(Node& overlay, Vec2 size, Vec2 position = {0, 0}) {
    auto& window = overlay.AddChild("window");
    window.size = size;
    window.position = position;
    window.AddComponent<platform::Image>("", kPanelColour);
    return window;
}

// Where the monster stands in its view.
constexpr Vec2 kMonsterPlace{0, 50};

// A boss does not simply appear: it drops in from above, lands with a jolt that swells it past
// its size and settles. It fits in the alert's last second, between the monster's appearance
// and the start of the battle, and runs at the battle's speed like every clip of the screen.
platform::AnimationClip BossEntranceClip() {
    constexpr float kScale = BattleMonster::kBossScale;
    constexpr float kLand = 0.35f;
    platform::AnimationClip clip;
    clip.name = BattleMonster::kEntranceClip;
    clip.length = 0.9f;
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 0}, {0.15f, 1}}});
    clip.tracks.push_back({platform::AnimationTrack::Property::PositionY, {{0, 320}, {kLand, -12}, {0.55f, 0}}});
    clip.tracks.push_back({platform::AnimationTrack::Property::Scale,
                           {{0, kScale * 0.6f}, {kLand, kScale * 0.9f}, {0.5f, kScale * 1.12f}, {0.7f, kScale * 0.97f}, {0.9f, kScale}}});
    return clip;
}

void BuildMonster(BattleManager& manager, Node& root) {
    auto& view = root.AddChild("enemyView");
    view.size = {720, 560};
    view.position = {0, 330};
    auto& monster = view.AddComponent<BattleMonster>();
    manager.battleMonster = &monster;
    manager.enemyView = &view;

    monster.monsterNameText = &AddText(view, "monsterNameText", {0, 250}, {420, 50}, 38);
    // The hit effects and numbers go on enemyImage; the picture is its own child, so a boss's
    // size and entrance leave them as they are for every monster.
    auto& image = view.AddChild("enemyImage", kMonsterPlace, {300, 300});
    auto& picture = image.AddChild("monsterPicture", {0, 0}, {300, 300});
    monster.monsterSprite = &picture.AddComponent<platform::Image>();
    monster.entrance = &picture.AddComponent<platform::Animator>();
    monster.entrance->AddClip(BossEntranceClip());
    manager.enemyImage = &image;

    monster.hpSlider = &AddSlider(view, "hpSlider", {0, -128}, {420, 22}, {0.85f, 0.3f, 0.3f, 1});
    monster.hpText = &AddText(view, "hpText", {0, -158}, {300, 34}, 26);
    const struct {
        const char* label;
        const char* name;
        platform::Text** field;
        float x;
    } numbers[] = {{"攻撃", "attackText", &monster.attackText, -200},
                   {"防御", "guardText", &monster.guardText, 0},
                   {"回復", "healText", &monster.healText, 200}};
    for (const auto& n : numbers) {
        AddText(view, std::string(n.name) + "Label", {n.x - 50, -198}, {80, 36}, 24, n.label, kLabelColour);
        *n.field = &AddText(view, n.name, {n.x + 30, -198}, {80, 36}, 30);
    }

    auto& box = view.AddChild("elementBox", {270, 200}, {160, 150});
    box.AddComponent<platform::Image>("", Color{0, 0, 0, 0.45f}).raycastTarget = false;
    auto& icon = box.AddChild("elementIcon", {-50, 45}, {44, 44});
    monster.elementIcon = &icon.AddComponent<platform::Image>();
    monster.elementIcon->raycastTarget = false;
    monster.stateText = &AddText(box, "stateText", {24, 45}, {100, 40}, 24);
    AddText(box, "weakLabel", {-42, 0}, {70, 36}, 22, "弱点", kLabelColour);
    monster.weakText = &AddText(box, "weakText", {39, 0}, {80, 36}, 24);
    AddText(box, "registLabel", {-42, -44}, {70, 36}, 22, "耐性", kLabelColour);
    monster.registText = &AddText(box, "registText", {39, -44}, {80, 36}, 22);
    monster.elementBox = &box;
    box.SetActive(false);
    view.SetActive(false);
}

void BuildConditions(BattleManager& manager, Node& status) {
    static constexpr const char* kNames[] = {"暗闇", "毒", "麻痺", "虚弱", "出血", "ボーナス"};
    static constexpr Color kColours[] = {{0.3f, 0.3f, 0.4f, 1},   {0.55f, 0.3f, 0.65f, 1}, {0.8f, 0.75f, 0.2f, 1},
                                         {0.45f, 0.55f, 0.7f, 1}, {0.8f, 0.2f, 0.2f, 1},   {0.9f, 0.6f, 0.2f, 1}};
    for (int k = 0; k < BattleManager::kConditionSlots; ++k) {
        auto& counter = status.AddChild("conditionObj" + std::to_string(k),
                                        {-275.0f + 110.0f * static_cast<float>(k), -72}, {104, 36});
        counter.AddComponent<platform::Image>("", kColours[k]).raycastTarget = false;
        auto& icon = counter.AddChild("conditionIcon", {-38, 0}, {30, 30});
        icon.AddComponent<platform::Image>("Condition/" + std::to_string(k)).raycastTarget = false;
        auto& condition = counter.AddComponent<ConditionObj>();
        AddText(counter, "conditionName", {-1, 0}, {42, 36}, 18, kNames[k]);
        condition.conditionTurnText = &AddText(counter, "conditionTurnText", {37, 0}, {28, 36}, 22);
        manager.conditionObj[static_cast<std::size_t>(k)] = &condition;
        counter.SetActive(false);
    }
}

void BuildPlayerStatus(BattleManager& manager, Node& root) {
    auto& status = root.AddChild("playerImage", {0, -182}, {720, 190});
    status.AddComponent<platform::Image>("", Color{0.05f, 0.05f, 0.08f, 0.7f}).raycastTarget = false;
    manager.playerImage = &status;

    AddText(status, "levelLabel", {-315, 62}, {50, 40}, 26, "Lv", kLabelColour);
    manager.levelText = &AddText(status, "levelText", {-260, 62}, {60, 40}, 30);
    AddText(status, "hpLabel", {-195, 62}, {60, 40}, 24, "HP", kLabelColour);
    manager.hpSlider = &AddSlider(status, "hpSlider", {20, 62}, {360, 22}, kHpFill);
    manager.hpText = &AddText(status, "hpText", {280, 62}, {150, 40}, 26);
    AddText(status, "expLabel", {-195, 28}, {60, 30}, 20, "EXP", kLabelColour);
    manager.expSlider = &AddSlider(status, "expSlider", {20, 28}, {360, 12}, kExpFill);
    manager.expText = &AddText(status, "expText", {280, 28}, {150, 30}, 20);

    const struct {
        const char* label;
        const char* name;
        platform::Text** field;
        float x;
    } totals[] = {{"攻撃", "attackText", &manager.attackText, -220},
                  {"防御", "guardText", &manager.guardText, 0},
                  {"回復", "healText", &manager.healText, 220}};
    for (const auto& t : totals) {
        AddText(status, std::string(t.name) + "Label", {t.x - 50, -20}, {80, 40}, 24, t.label, kLabelColour);
        *t.field = &AddText(status, t.name, {t.x + 40, -20}, {100, 40}, 34, "0");
    }
    BuildConditions(manager, status);
}

void BuildHandAndAttackRow(BattleManager& manager, Node& root) {
    auto& attackRow = root.AddChild("attackCards", {0, 0}, {720, 180});
    manager.attackCards = &attackRow;
    manager.attackCardsLayout =
        &attackRow.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Horizontal, 5);
    // The spacing rules keep a short row apart; a long one tightens to stay on the screen.
    manager.attackCardsLayout->fitToNode = true;

    auto& row = platform::AddPagedRow(root, "handArea", {0, -365}, {720, 180});
    // A card chosen on another page lights that page's button.
    row.marked = [](const Node& item) {
        const auto* card = item.GetComponent<BattleCardObj>();
        return card && card->selectCard == 1;
    };
    auto& ajuster = row.node().AddComponent<CardAreaSpaceAdjustment>();
    ajuster.handRow = &row;
    manager.handArea = &row.node();
    manager.handCardsAjuster = &ajuster;
    manager.cardObj = templates::BuildHandCard;
}

void BuildCommands(BattleManager& manager, Node& root) {
    // Between the hand (down to -449) and the advertising banner (the lowest 100 units).
    auto& area = root.AddChild("buttonArea", {0, -494}, {720, 84});
    manager.buttonArea = &area;
    AddButton(area, "AllSelect", "全選択", {-264, 0}, kCommandSize, [&manager] { manager.AllSelect(); });
    AddButton(area, "AllRemove", "全解除", {-88, 0}, kCommandSize, [&manager] { manager.AllRemove(); });
    AddButton(area, "ShowDeck", "デッキ", {88, 0}, kCommandSize, [&manager] { manager.ShowDeck(); });
    AddButton(area, "AttackStart", "攻撃！", {264, 0}, kCommandSize, [&manager] { manager.AttackStart(); });
    area.SetActive(false);

    auto& back =
        AddButton(root, "ShowReturnPanel", "戻る", {-290, 600}, {120, 64}, [&manager] { manager.ShowReturnPanel(); });
    manager.returnButton = &back.node();
    back.node().SetActive(false);
}

void BuildEffects(BattleManager& manager) {
    using templates::BuildHitEffect;
    using templates::BuildNumberEffect;
    const Color hitColours[] = {
        {1, 1, 1, 1}, {1, 0.45f, 0.3f, 1}, {0.4f, 0.6f, 1, 1}, {0.8f, 0.65f, 0.3f, 1}, {0.45f, 0.9f, 0.45f, 1}};
    for (std::size_t slot = 0; slot < manager.attackEffects.size(); ++slot) {
        const Color colour = hitColours[slot];
        manager.attackEffects[slot] = [colour](Node& parent) -> AttackEffectScript& {
            return BuildHitEffect(parent, colour);
        };
    }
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
    auto& impact = root.AddComponent<BattleImpact>();
    impact.speed = manager.speed;
    impact.shakes = !settings::PlayerSettings::ReduceShake();
    impact.screen = &root;
    impact.party = manager.playerImage;
    impact.monsterPicture = manager.battleMonster->monsterSprite;
    impact.hpBar = manager.hpSlider;
    impact.guardTotal = &manager.guardText->node();
    manager.impact = &impact;
}

// The banners only show and fade; the turn waits for their clips' ends and puts them away.
void BuildBanners(BattleManager& manager, Node& root) {
    auto& player = AddBanner(root, "playerActionPanel", "zi & dor の攻撃！", {0, 10}, {0.15f, 0.3f, 0.6f, 0.85f});
    AddBannerClip(player, 1.0f, {});
    manager.playerActionPanel = &player;

    auto& enemy = AddBanner(root, "enemyActionPanel", "モンスターの行動！", {0, 10}, {0.6f, 0.15f, 0.15f, 0.85f});
    AddBannerClip(enemy, 1.0f, {});
    manager.enemyActionPanel = &enemy;

    // "Turn N" only announces: the turn has already begun, so it closes itself.
    auto& turn = AddBanner(root, "turnPanel", "", {0, 10}, {0, 0, 0, 0.7f});
    AddBannerClip(turn, 1.0f, {"Close"});
    turn.AddComponent<PanelCloser>();
    manager.turnPanel = &turn;
    Node* turnText = turn.FindChild("bannerText");
    turnText->name = "turnText";
    manager.turnText = turnText->GetComponent<platform::Text>();

    auto& poison = AddBanner(root, "poisonAlert", "毒のダメージ！", {0, -60}, {0.4f, 0.15f, 0.5f, 0.85f});
    poison.size = {400, 70};
    poison.FindChild("bannerText")->size = {390, 60};
    poison.FindChild("bannerText")->GetComponent<platform::Text>()->fontSize = 34;
    AddBannerClip(poison, 1.0f, {"Close"});
    poison.AddComponent<PanelCloser>();
    manager.poisonAlert = &poison;
}

// The battle's opening waits on this clip: the monster comes halfway, the first turn at its end.
void BuildAlert(BattleManager& manager, Node& root) {
    auto& alert = AddOverlay(root, "EnemyAlertPanel", 0.35f);
    alert.GetComponent<platform::Image>()->raycastTarget = false;
    auto& strip = alert.AddChild("alertStrip");
    strip.size = {720, 160};
    strip.position = {0, 40};
    strip.AddComponent<platform::Image>("", Color{0.7f, 0.1f, 0.1f, 0.85f}).raycastTarget = false;
    AddText(strip, "alertText", {0, 22}, {700, 70}, 60, "WARNING!!");
    AddText(strip, "alertSubText", {0, -44}, {700, 44}, 30, "モンスターが現れた！");
    platform::AnimationClip clip;
    clip.name = "Alert";
    clip.length = 2.0f;
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 0}, {0.2f, 1}, {1.7f, 1}, {2.0f, 0}}});
    auto& animator = alert.AddComponent<platform::Animator>();
    animator.AddClip(std::move(clip));
    animator.SetDefaultClip("Alert");
    manager.alertAnimator = &animator;
    alert.AddComponent<EnemyAlertPanel>();
    alert.SetActive(true);
}

void BuildGameOver(BattleManager& manager, Node& root) {
    auto& panel = AddOverlay(root, "gameOverPanel", 0.8f);
    AddText(panel, "gameOverText", {0, 260}, {700, 100}, 80, "GAME OVER", {0.9f, 0.25f, 0.25f, 1});
    AddText(panel, "gameOverSubText", {0, 160}, {700, 50}, 30, "zi と dor は力尽きた…");
    AddButton(panel, "BattleRetry", "リトライ", {0, 0}, {360, 90}, [&manager] { manager.BattleRetry(); });
    AddButton(panel, "TitleBack", "タイトルへ", {0, -120}, {360, 90}, [&manager] { manager.TitleBack(); });
    AddButton(panel, "ReturnBase", "拠点に戻る", {0, -240}, {360, 90}, [&manager] { manager.ReturnBaseDefeated(); });
    manager.gameOverPanel = &panel;
}

void BuildReturnPanel(BattleManager& manager, Node& root) {
    auto& panel = AddOverlay(root, "returnPanel");
    auto& window = AddWindow(panel, {600, 420});
    AddText(window, "returnText", {0, 90}, {560, 140}, 30, "拠点に戻りますか？\nこの戦闘の結果は残りません。");
    AddButton(window, "QuickReturn", "戻る", {-130, -110}, {220, 90}, [&manager] { manager.QuickReturn(); });
    AddButton(window, "CloseReturnPanel", "やめる", {130, -110}, {220, 90}, [&manager] { manager.CloseReturnPanel(); });
    manager.returnPanel = &panel;
}

BattleResultPanel& BuildResultPanel(BattleManager& manager, Node& root) {
    auto& panel = AddOverlay(root, "battleResultPanel");
    auto& result = panel.AddComponent<BattleResultPanel>();
    manager.battleResultPanel = &result;
    auto& window = AddWindow(panel, {660, 1040}, {0, 20});
    AddText(window, "resultTitle", {0, 460}, {600, 70}, 54, "VICTORY!!", {1, 0.85f, 0.3f, 1});

    auto& area = window.AddChild("resultArea", {0, 230}, {580, 360});
    auto& lines = area.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Grid, 0);
    lines.cellSize = {580, 44};
    lines.columns = 1;
    result.resultArea = &area;
    result.bonusResultText = templates::BuildBonusLine;

    AddText(window, "expLabel", {-200, 10}, {200, 50}, 30, "経験値", kLabelColour);
    result.expText = &AddText(window, "expText", {60, 10}, {200, 50}, 40);
    auto& icon = window.AddChild("elementIcon", {-200, -50}, {48, 48});
    result.elementIcon = &icon.AddComponent<platform::Image>();
    result.elementIcon->raycastTarget = false;
    result.elementNumText = &AddText(window, "elementNumText", {60, -50}, {200, 50}, 40);

    auto& drop = window.AddChild("dropItemObj", {220, -20}, {160, 200});
    auto& dropImage = drop.AddChild("dropItemImage");
    dropImage.size = {160, 200};
    result.dropItemImage = &dropImage.AddComponent<platform::Image>();
    result.dropItemImage->raycastTarget = false;
    AddText(drop, "dropText", {0, -120}, {200, 36}, 24, "GET!!", {1, 0.9f, 0.4f, 1});
    result.dropItemObj = &drop;
    drop.SetActive(false);

    AddText(window, "levelLabel", {-255, -170}, {70, 44}, 28, "Lv", kLabelColour);
    result.levelText = &AddText(window, "levelText", {-180, -170}, {80, 44}, 34);
    result.expSlider = &AddSlider(window, "expSlider", {40, -220}, {400, 16}, kExpFill);
    result.expBarText = &AddText(window, "expBarText", {40, -250}, {300, 34}, 24);
    result.hpSlider = &AddSlider(window, "hpSlider", {40, -300}, {400, 22}, kHpFill);
    result.hpText = &AddText(window, "hpText", {40, -334}, {300, 34}, 24);

    auto& levelUp = window.AddChild("levelUpPanel", {120, -170}, {300, 60});
    levelUp.AddComponent<platform::Image>("", Color{0.85f, 0.55f, 0.1f, 0.9f}).raycastTarget = false;
    AddText(levelUp, "levelUpText", {0, 0}, {290, 56}, 36, "LEVEL UP!!");
    result.levelUpPanel = &levelUp;
    levelUp.SetActive(false);

    AddButton(window, "DropCheck", "OK", {0, -440}, {280, 90}, [&result] { result.DropCheck(); });
    return result;
}

void BuildTreasurePanel(BattleResultPanel& result, Node& root) {
    auto& panel = AddOverlay(root, "battleTreasureInfoPanel");
    auto& treasure = panel.AddComponent<BattleTreasureInfoPanel>();
    result.battleTreasureInfoPanel = &treasure;
    auto& window = AddWindow(panel, {660, 1120});
    AddText(window, "captureTitle", {0, 510}, {600, 60}, 40, "イマージュを捕獲した！", {1, 0.85f, 0.3f, 1});

    auto& frame = window.AddChild("cardFrame", {-160, 270}, {260, 360});
    treasure.cardFrame = &frame.AddComponent<platform::Image>("CardFrame/1");
    treasure.cardFrame->raycastTarget = false;
    auto& picture = window.AddChild("cardImage", frame.position, {200, 280});
    treasure.cardImage = &picture.AddComponent<platform::Image>();
    treasure.cardImage->raycastTarget = false;

    treasure.cardNameText = &AddText(window, "cardNameText", {150, 420}, {320, 50}, 36);
    treasure.cardNameText->fitOneLine = true;
    treasure.cardRankText = &AddText(window, "cardRankText", {150, 370}, {320, 44}, 30, "", {0.95f, 0.8f, 0.3f, 1});
    treasure.cardTypeText = &AddText(window, "cardTypeText", {150, 325}, {320, 40}, 26);
    treasure.elementTypeText = &AddText(window, "elementTypeText", {150, 280}, {320, 40}, 26);
    const struct {
        const char* label;
        const char* name;
        platform::Text** field;
        float y;
    } numbers[] = {{"攻撃力", "attackText", &treasure.attackText, 230},
                   {"防御力", "guardText", &treasure.guardText, 185},
                   {"回復力", "healText", &treasure.healText, 140},
                   {"CT", "coolTimeText", &treasure.coolTimeText, 95}};
    for (const auto& n : numbers) {
        AddText(window, std::string(n.name) + "Label", {90, n.y}, {140, 40}, 26, n.label, kLabelColour);
        *n.field = &AddText(window, n.name, {230, n.y}, {120, 40}, 28);
    }
    treasure.cardInfoText = &AddText(window, "cardInfoText", {0, 20}, {600, 90}, 24);

    auto& crystals = window.AddChild("optionArea", {0, -200}, {560, 320});
    auto& grid = crystals.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Grid, 0);
    // Up to two columns keep ten two-line crystals clear of the buttons (see AddCrystalLines).
    grid.cellSize = {280, 60};
    grid.columns = 2;
    treasure.optionArea = &crystals;

    AddText(window, "deckCostLabel", {-150, -395}, {200, 44}, 26, "デッキコスト", kLabelColour);
    treasure.deckCostText = &AddText(window, "deckCostText", {60, -395}, {200, 44}, 30);
    treasure.deckInButton =
        &AddButton(window, "DeckIn", "デッキへ", {-210, -490}, {190, 84}, [&treasure] { treasure.DeckIn(); });
    treasure.repositoryInButton =
        &AddButton(window, "RepositoryIn", "倉庫へ", {0, -490}, {190, 84}, [&treasure] { treasure.RepositoryIn(); });
    treasure.trashButton =
        &AddButton(window, "TrashCard", "捨てる", {210, -490}, {190, 84}, [&treasure] { treasure.TrashCard(); });
}

void BuildCardPanels(BattleManager& manager, Node& root) {
    auto& info = field::BuildCardInfoPanel(root, field::CardTrashKind::Battle);
    info.battleDeckReturned = [&manager] { return manager.deckWrittenBack; };
    info.recheckTreasurePanel = [treasure = manager.battleResultPanel->battleTreasureInfoPanel] {
        if (treasure->node().ActiveInHierarchy()) treasure->CheckDeckCount();
    };
    auto& deck = base::BuildDeckListPanel(root, &info);
    info.node().SetAsLastSibling();
    manager.cardInfoPanel = &info;
    manager.deckListPanel = &deck;
}

}  // namespace

BattleManager& BuildBattleScreen(Node& screenRoot) {
    auto& root = screenRoot.AddChild("BattleManager");
    root.size = {platform::kCanvasWidth, platform::kCanvasHeight};
    auto& manager = root.AddComponent<BattleManager>();
    auto& background = root.AddChild("backGroundImage");
    background.size = root.size;
    manager.backGroundImage = &background.AddComponent<platform::Image>("", Color{0.55f, 0.6f, 0.55f, 1});
    manager.backGroundImage->raycastTarget = false;

    BuildPlayerStatus(manager, root);
    BuildMonster(manager, root);
    BuildHandAndAttackRow(manager, root);
    BuildCommands(manager, root);
    BuildEffects(manager);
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
