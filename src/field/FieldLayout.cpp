/*
 * Builds the field screen in code and ties its nodes, buttons, clips and script operations to one
 * MoveManager and one MapManager. BuildFieldScreen adds both managers to the root first, and the
 * helpers then store the nodes they make in the managers' pointers. The order of the helpers is
 * also the drawing order, with later nodes lying over earlier ones. It is a data order too, since
 * some helpers read pointers that an earlier one has set. The callbacks hold references to the
 * managers and panels, which therefore have to live as long as the buttons.
 */
#include "field/FieldLayout.h"

#include <string>

#include "cards/CardInfoPanel.h"
#include "cards/DeckListPanel.h"
#include "cards/TreasureInfoPanel.h"
#include "field/FieldCard.h"
#include "field/FieldInfoPanel.h"
#include "field/MapManager.h"
#include "field/MoveManager.h"
#include "field/PlayerStatus.h"
#include "field/UseItemPanel.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/PagedRow.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "content/ScreenDialogues.h"
#include "services/AdvertisingService.h"
#include "ui/Kit.h"

namespace field {

namespace {

using platform::Color;
using platform::Node;
using platform::TextAlign;
using platform::Vec2;

// Row holders from the front row up the screen; their cards shrink with the distance.
constexpr float kRowY[kRowHolders] = {-108, 40, 175, 295, 400, 490};
// The darkness overlays, nearest first: bands over rows 1, 2, 3, and 4 with 5.
constexpr struct {
    // The centre of the band; with the heights the four bands join up almost without a gap: -30 to
    // 110, 109.5 to 236.5, 236.5 to 349.5 and 350 to 530. Moving or resizing one leaves a lit
    // stripe or a double-dark overlap unless its neighbours follow.
    float y;
    float height;
} kMaskBands[4] = {{40, 140}, {173, 127}, {293, 113}, {440, 180}};
constexpr Color kLight = ui::theme::kLightText;

// A clip that fades in, holds and fades out, calling `operations` as it ends.
void AddFadeClip(Node& node, const char* name, float length, std::vector<std::string> operations) {
    platform::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    // The clip is opaque from 0.2 s until 0.3 s before its end, so a length of 1.6 holds from 0.2
    // to 1.3. The length has to be above 0.5, or the keys would no longer be in order of time.
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 0}, {0.2f, 1}, {length - 0.3f, 1}, {length, 0}}});
    // The names are moved into the clip, one event for each, all at its last moment. An operation
    // named here has to be registered for the node.
    for (auto& op : operations) clip.events.push_back({length, std::move(op)});
    auto& animator = node.AddComponent<platform::Animator>();
    animator.AddClip(std::move(clip));
    animator.SetDefaultClip(name);
}

// Closing hides the node and keeps it, so the same node can be shown again.
void AddCloseOperation(Node& node) {
    node.RegisterOperation("Close", [&node] { node.SetActive(false); });
}

void BuildTopBar(MoveManager& manager, MapManager& map, Node& root) {
    // The return panel does not exist yet at this point. The callback reads the pointer through
    // the manager when it is tapped, by which time BuildReturnPanel has set it.
    auto& back = ui::AddButton(root, "returnButton", "戻る", {-290, 600}, {120, 64}, [&manager] {
        manager.returnPanel->SetActive(true);
    }, 30);
    // The map manager gets the button's node, while the two texts below are handed over as
    // components to be filled in later.
    map.returnButton = &back.node();
    map.mapNameText = &ui::AddText(root, "mapNameText", "", {-40, 600}, {360, 56}, 32, TextAlign::Center, kLight);
    map.floorNumText = &ui::AddText(root, "floorNumText", "", {185, 600}, {90, 56}, 34, TextAlign::Center, kLight);
    ui::AddButton(root, "ShowDeck", "デッキ", {290, 600}, {120, 64}, [&map] { map.ShowDeck(); }, 30);
    auto& slider = root.AddChild("mapSlider", {0, 548}, {560, 14});
    manager.mapSlider = &slider.AddComponent<platform::Slider>();
    manager.mapSlider->fill = Color{0.95f, 0.8f, 0.35f, 1};
}

void BuildRows(MoveManager& manager, Node& root) {
    // Rows are added from the farthest to the nearest, so that a nearer row lies over the one
    // behind it. Holder 0 is left out because it has to come after the masks and the move area.
    for (int holder = kRowHolders - 1; holder >= 1; --holder) {
        auto& row = root.AddChild("fieldCards" + std::to_string(holder), {0, kRowY[holder]}, {720, FieldCard::kSize.y});
        row.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Horizontal, 5);
        manager.fieldCards[static_cast<std::size_t>(holder)] = &row;
    }
    // The masks are added after the rows they darken and before the front row, which therefore
    // stays clear of them. They start transparent. maskObj must not grow beyond the four entries
    // of kMaskBands, which are read by the same index.
    for (std::size_t i = 0; i < manager.maskObj.size(); ++i) {
        auto& band = ui::AddPanel(root, "maskObj" + std::to_string(i), {0, kMaskBands[i].y}, {720, kMaskBands[i].height},
                              Color{0, 0, 0, 0});
        manager.maskObj[i] = band.GetComponent<platform::Image>();
        // The bands cover whole rows, so they are taken out of hit testing; otherwise they could
        // catch taps meant for the cards beneath them.
        manager.maskObj[i]->raycastTarget = false;
    }
    // Centred on the front row's height and added just before that row, so the coloured area shows
    // behind the cards and not over them.
    auto& area = ui::AddPanel(root, "moveArea", {0, -108}, {340, 193}, Color{1, 0.9f, 0.4f, 0.35f});
    area.GetComponent<platform::Image>()->raycastTarget = false;
    manager.moveArea = &area;
    auto& front = root.AddChild("fieldCards0", {0, kRowY[0]}, {720, FieldCard::kSize.y});
    manager.zerolayoutGroup = &front.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Horizontal, 5);
    manager.fieldCards[0] = &front;
    for (int i = 0; i < kColumns; ++i) {
        // The front cards end at -108 - 75 = -183 and this bar of 8 around -192 starts at -188, so
        // it sits 5 below the cards. Its x comes from the column table, which has to agree with
        // where the layout group puts the cards.
        auto& icon = ui::AddPanel(root, "moveIcon" + std::to_string(i), {kColumnX[static_cast<std::size_t>(i)], -192},
                              {44, 8}, Color{1, 0.85f, 0.3f, 1});
        manager.moveIcons[static_cast<std::size_t>(i)] = icon.GetComponent<platform::Image>();
        manager.moveIcons[static_cast<std::size_t>(i)]->raycastTarget = false;
    }
    auto& marker = ui::AddPanel(root, "characterPos", {0, kMarkerY}, {43, 72}, Color::White(), "Chara/zi");
    marker.GetComponent<platform::Image>()->raycastTarget = false;
    manager.characterPos = &marker;
}

// Under the player's marker: the hand, then the status bar, both above the advertising banner.
constexpr float kStatusScale = 0.72f;
// Counted up from the bottom edge of the canvas: the banner's height, then half of the bar as it
// is drawn. A bar 100 high would be drawn 72 high and centred 36 above the banner. Using the
// unscaled height here would leave a gap.
constexpr float kStatusY = -platform::kCanvasHeight / 2 + services::AdvertisingService::kBannerHeight +
                           PlayerStatus::kSize.y * kStatusScale / 2;
constexpr float kHandHeight = 100;
// The hand stands directly on the bar: from the bar's centre up by half its drawn height, then by
// half of the hand's own 100.
constexpr float kHandY = kStatusY + PlayerStatus::kSize.y * kStatusScale / 2 + kHandHeight / 2;

void BuildHand(MoveManager& manager, Node& root) {
    auto& view = ui::AddPanel(root, "handView", {0, kHandY}, {720, kHandHeight}, Color{0, 0, 0, 0.45f});
    view.GetComponent<platform::Image>()->raycastTarget = false;
    // The row is 4 lower than its view, which makes 96, exactly the height of a hand tile.
    auto& area = platform::AddPagedRow(view, "handArea", {0, 0}, {720, kHandHeight - 4}).node();
    manager.handView = &view;
    manager.handArea = &area;
    // One opaque strip the width of the screen behind the scaled-down bar, whose own backing
    // is then left clear.
    ui::AddPanel(root, "statusBack", {0, kStatusY}, {720, PlayerStatus::kSize.y * kStatusScale}, ui::theme::kStatusBar)
        .GetComponent<platform::Image>()
        ->raycastTarget = false;
    // Stored before the event panel is built, because BuildFieldInfoPanel copies this pointer.
    manager.playerStatus = &PlayerStatus::Build(root, {0, kStatusY});
    // Clearing the alpha hides the bar's own backing but keeps its image component.
    manager.playerStatus->node().GetComponent<platform::Image>()->color.a = 0;
    manager.playerStatus->node().scale = kStatusScale;
    // The status bar gets the same node as the manager, so both work on one hand.
    manager.playerStatus->handArea = &area;
}

void BuildBanners(MoveManager& manager, MapManager& map, Node& root) {
    auto& banner = ui::AddPanel(root, "mapNameView", {0, 150}, {720, 170}, Color{0, 0, 0, 0.7f});
    banner.GetComponent<platform::Image>()->raycastTarget = false;
    auto& name = ui::AddText(banner, "mapNameText", "", {0, 30}, {700, 64}, 46, TextAlign::Center, kLight);
    auto& floor = ui::AddText(banner, "floorNumText", "", {0, -45}, {300, 56}, 40, TextAlign::Center, kLight);
    // The field puts it away and opens the first choice once its clip has played.
    AddFadeClip(banner, "Show", 1.6f, {});
    // Hidden once its parts are in place; the manager keeps the pointer with which it can be
    // shown.
    banner.SetActive(false);
    manager.mapNameView = &banner;
    map.bannerNameText = &name;
    map.bannerFloorText = &floor;

    auto& poison = ui::AddPanel(root, "poisonAlert", {0, 40}, {400, 70}, Color{0.4f, 0.15f, 0.5f, 0.85f});
    poison.GetComponent<platform::Image>()->raycastTarget = false;
    ui::AddText(poison, "poisonText", "毒のダメージ！", {0, 0}, {390, 60}, 34, TextAlign::Center, kLight);
    // The fade clip below calls this operation by name at its end, after one second, so the alert
    // puts itself away. The map name banner passes no operation and has to be hidden by its owner.
    AddCloseOperation(poison);
    AddFadeClip(poison, "Show", 1.0f, {"Close"});
    poison.SetActive(false);
    manager.poisonAlert = &poison;
}

FieldInfoPanel& BuildFieldInfoPanel(MoveManager& manager, Node& root) {
    auto& window = ui::AddWindow(root, "fieldInfoPanel", {640, 820});
    auto& panel = window.AddComponent<FieldInfoPanel>();
    auto& frame = ui::FrameOf(window);
    auto& icon = ui::AddPanel(frame, "eventIcon", {0, 280}, {160, 160}, Color::White());
    panel.eventIcon = icon.GetComponent<platform::Image>();
    panel.eventTitleText = &ui::AddText(frame, "eventTitleText", "", {0, 150}, {600, 60}, 36, TextAlign::Center, kLight);
    ui::AddPanel(frame, "fukidashi", {0, -20}, {600, 230}, Color{0.98f, 0.96f, 0.9f, 1});
    // Added after the light bubble so that the text lies on top of it. It is 30 narrower than the
    // bubble, which leaves a margin of 15 on each side.
    panel.fukidashiText = &ui::AddText(frame, "fukidashiText", "", {0, -20}, {570, 210}, 25, TextAlign::Left, platform::Color::Black());
    panel.messageText = &ui::AddText(frame, "messageText", "", {0, -205}, {600, 110}, 30, TextAlign::Center, kLight);
    ui::AddButton(frame, "ShowInventory", "閉じる", {0, -335}, {300, 80}, [&panel] { panel.ShowInventory(); }, 36);
    panel.moveManager = &manager;
    // This copies the pointer's present value, so BuildHand has to run earlier. With a null here
    // the event would still be applied, but the status bar would not be refreshed.
    panel.playerStatusView = manager.playerStatus;
    manager.fieldInfoPanel = &panel;
    return panel;
}

cards::TreasureInfoPanel& BuildTreasurePanel(MoveManager& manager, Node& root) {
    auto& window = ui::AddWindow(root, "treasureInfoPanel", {660, 1140});
    auto& treasure = cards::BuildTreasureInfoPanel(window, ui::FrameOf(window), "お宝を手に入れた！");
    // Whatever the choice, the rows advance and the hand shows the deck as it now is.
    treasure.onClosed = [&manager] {
        // When a card was found, the event panel closes without ending the field event and relies
        // on this call. Without it the field would stay in the event after a treasure.
        manager.FieldEventOff();
        manager.CreateHandCard();
    };
    manager.treasureInfoPanel = &treasure;
    return treasure;
}

void BuildUseItemPanel(MoveManager& manager, Node& root) {
    auto& window = ui::AddWindow(root, "useItemPanel", {620, 560});
    auto& panel = window.AddComponent<UseItemPanel>();
    auto& frame = ui::FrameOf(window);
    panel.effectTitle = &ui::AddText(frame, "effectTitle", "", {0, 200}, {580, 60}, 38, TextAlign::Center, kLight);
    ui::AddPanel(frame, "fukidashi", {0, 40}, {580, 170}, Color{0.98f, 0.96f, 0.9f, 1});
    panel.comment = &ui::AddText(frame, "comment", "", {0, 40}, {550, 150}, 26, TextAlign::Left, platform::Color::Black());
    panel.effectInfo = &ui::AddText(frame, "effectInfo", "", {0, -110}, {580, 100}, 30, TextAlign::Center, kLight);
    // Closing goes through the panel's own method and does not merely hide the window.
    ui::AddButton(frame, "ClosePanel", "閉じる", {0, -220}, {300, 80}, [&panel] { panel.ClosePanel(); }, 36);
    manager.useItemPanel = &panel;
}

void BuildReturnPanel(MoveManager& manager, Node& root) {
    auto& window = ui::AddWindow(root, "returnPanel", {600, 420});
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "returnText", "拠点に戻りますか？", {0, 90}, {560, 120}, 32, TextAlign::Center, kLight);
    ui::AddButton(frame, "QuickReturn", "戻る", {-130, -100}, {220, 90}, [&manager] { manager.QuickReturn(); }, 36);
    // The capture binds to the window node itself and not to the local name, so it stays valid
    // after this function returns. Declining does nothing but hide the window.
    ui::AddButton(frame, "CloseReturnPanel", "やめる", {130, -100}, {220, 90}, [&window] { window.SetActive(false); }, 36);
    manager.returnPanel = &window;
}

void BuildCardPanels(MoveManager& manager, MapManager& map, cards::TreasureInfoPanel& treasure, Node& root) {
    // The detail panel is built first because the deck list takes a pointer to it.
    auto& info = cards::BuildCardInfoPanel(root, cards::CardTrashKind::Field);
    auto& deck = cards::BuildDeckListPanel(root, &info);
    // The deck list was added later and would cover the card details, so the details are moved
    // back to the front.
    info.node().SetAsLastSibling();
    // The three callbacks let the detail panel act on the field without knowing the managers:
    // rebuild the hand, check an open treasure offer again, and use an item.
    info.rebuildFieldHand = [&manager] { manager.CreateHandCard(); };
    info.recheckTreasurePanel = [&treasure] { treasure.RecheckIfShown(); };
    // The card is passed on by reference, so the manager works with the card itself and not with a
    // copy.
    info.useFieldItem = [&manager](content::BattleCard& card) { manager.UseFieldItemCard(card); };
    map.cardInfoPanel = &info;
    map.deckListPanel = &deck;
    manager.cardInfoPanel = &info;
    // The treasure panel was built before the deck list existed, so its pointer is filled in here.
    treasure.deckListPanel = &deck;
}

void BuildBlackout(MoveManager& manager, Node& root) {
    // The full-screen panel is added after the other panels, so that it darkens open windows as
    // well.
    auto& blackout = ui::AddPanel(root, "antenAnim", {0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}, Color::Black());
    platform::AnimationClip clip;
    clip.name = "Anten";
    clip.length = 1;
    // The clip goes from clear to black in one second and has no key that brings the picture back.
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 0}, {1, 1}}});
    auto& animator = blackout.AddComponent<platform::Animator>();
    animator.AddClip(std::move(clip));
    animator.BindClip("Anten", true, "Anten");
    // Matches the clip's first key, so the screen does not flash black when the node is switched
    // on.
    blackout.alpha = 0;
    // The image still takes part in hit testing, unlike the decorative panels, so the node has to
    // be inactive while the field is being played.
    blackout.SetActive(false);
    manager.antenAnim = &blackout;
}

void AddDialogueOperations(platform::DialogueRunner& runner, MoveManager& manager, MapManager& map) {
    // The names are what the dialogue script calls, so renaming a method does not rename its
    // command. The methods in this table take no arguments; those that do are added one by one
    // below.
    const std::pair<const char*, void (MoveManager::*)()> moves[] = {
        {"QuickReturn", &MoveManager::QuickReturn}, {"Warp", &MoveManager::Warp},
        {"ShowMapName", &MoveManager::ShowMapName}, {"FieldEventOff", &MoveManager::FieldEventOff},
        {"HandViewOff", &MoveManager::HandViewOff}, {"HandViewOn", &MoveManager::HandViewOn},
        {"SetEventkey_shoukai", &MoveManager::SetEventkey_shoukai}, {"ResetEventKey", &MoveManager::ResetEventKey},
        {"RecordFlag", &MoveManager::RecordFlag},   {"GetCapture", &MoveManager::GetCapture},
        {"MoveSEPlay", &MoveManager::MoveSEPlay},   {"EventBattle", &MoveManager::EventBattle},
    };
    // The method pointer is copied into the callback as `op`, because the loop's own variables are
    // gone by the time the script calls it.
    for (const auto& [name, move] : moves)
        runner.AddOperation(name, std::function<void()>([&manager, op = move] { (manager.*op)(); }));
    runner.AddOperation("TalkEventStart", std::function<void(const std::string&)>([&manager](const std::string& talk) {
                            manager.TalkEventStart(talk);
                        }));
    runner.AddOperation("SetEventKey", std::function<void(const std::string&)>([&manager](const std::string& key) {
                            manager.SetEventKey(key);
                        }));
    // The declared parameter type tells the runner what the script's argument is: a number here, a
    // string for the two operations above.
    runner.AddOperation("GetActionCard", std::function<void(int)>([&manager](int id) { manager.GetActionCard(id); }));
    // One operation is added for each entry of the battle table, so a new named battle needs no
    // change here.
    for (const auto& battle : content::NamedBattles()) {
        // The callback keeps its own copy of the key and does not depend on the table entry after
        // the loop.
        const std::string key = battle.eventKey;
        runner.AddOperation(battle.operation, std::function<void()>([&manager, key] { manager.NamedBattle(key); }));
    }
    // The same scheme for the music, but with methods of the map manager, which is why it needs a
    // table of its own.
    const std::pair<const char*, void (MapManager::*)()> music[] = {
        {"FieldMusicOn", &MapManager::FieldMusicOn},       {"FieldMusicFadeOut", &MapManager::FieldMusicFadeOut},
        {"TanuTengMusicOn", &MapManager::TanuTengMusicOn}, {"MichaelMusicOn", &MapManager::MichaelMusicOn},
        {"RainyMusicOn", &MapManager::RainyMusicOn},       {"YukidokeMusicOn", &MapManager::YukidokeMusicOn},
        {"LastBattleMusicOn", &MapManager::LastBattleMusicOn},
    };
    for (const auto& [name, cue] : music)
        runner.AddOperation(name, std::function<void()>([&map, op = cue] { (map.*op)(); }));
}

}  // namespace

// The screen's parts sit right under the screen root, so that scripts name a card as
// "fieldCards0/3".
MoveManager& BuildFieldScreen(Node& root) {
    // The size is set first because the background below is made as large as the root.
    root.size = {platform::kCanvasWidth, platform::kCanvasHeight};
    auto& map = root.AddComponent<MapManager>();
    // The map data is created before the dialogue runner and the move manager are added.
    map.MapDataCreate(root.engine());
    // The dialogue starts before the field does, so that the story key sent on entry is either
    // played or turned away at once (and the field then goes on by itself).
    auto& runner = root.AddComponent<platform::DialogueRunner>(root.engine(), content::FieldDialogue());
    auto& manager = root.AddComponent<MoveManager>();
    // The manager gets its map and its runner before the helpers below use it.
    manager.mapManager = &map;
    manager.dialogue = &runner;

    // The floor picture is dimmed by its tint, not by a veil over it: one full-screen blend less.
    auto& background = ui::AddPanel(root, "backGroundImage", {0, 0}, root.size, Color{0.65f, 0.65f, 0.65f, 1});
    map.backGroundImage = background.GetComponent<platform::Image>();
    map.backGroundImage->raycastTarget = false;

    // Rows, hand and top bar come first, then the banners and windows, so that an opened window
    // lies over the playing field.
    BuildRows(manager, root);
    BuildHand(manager, root);
    BuildTopBar(manager, map, root);
    BuildBanners(manager, map, root);
    auto& fieldInfo = BuildFieldInfoPanel(manager, root);
    auto& treasure = BuildTreasurePanel(manager, root);
    // The event panel was built before the treasure panel, so the link is made here. ShowInventory
    // uses it without a null check when a card was found.
    fieldInfo.treasureInfoPanel = &treasure;
    BuildUseItemPanel(manager, root);
    BuildReturnPanel(manager, root);
    // Runs after BuildTreasurePanel because it takes that panel for its callbacks and gives it the
    // deck list.
    BuildCardPanels(manager, map, treasure, root);
    BuildBlackout(manager, root);

    AddDialogueOperations(runner, manager, map);
    // Follows the registration above, so that the whole set of operations is in place when the
    // runner asks for them.
    runner.RequireOperations();
    return manager;
}

}  // namespace field
