/*
 * Builds the dungeon selection panel and carries the party to the chosen dungeon.
 * BuildDungeonPanel makes one node per configured dungeon and wires the buttons to the manager.
 * Opening the panel decides which special nodes show, while each node locks itself by the offer
 * points. A tap on a node stores its id and reveals the go button; DungeonGo then writes the
 * destination into the player data, starts the blackout and loads the field screen after a delay.
 * From that moment the departing flag blocks further selecting, leaving and closing.
 */
#include "field/DungeonManager.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "content/GameSettings.h"
#include "field/FieldTables.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "ui/Kit.h"

namespace field {

namespace {

// A value looked up in the event flags, not a dungeon id, although GodMetBeforeShown also tests
// for a dungeon 16.
constexpr int kLastDungeonFlag = 16;
// Used for both the fade's length and the wait before ChangeMap, so the two end together. Changing
// only one would cut the fade short or hold a black screen.
constexpr float kDepartureDelay = 1;

// The departures onto 亜空間 2F and 3F pass a god by: each is shown once the party has stood
// before the god of its floor (the god's story records the god's id), so every god is beaten
// once on the way before the panel lets the party skip it.
int GodMetBeforeShown(int dungeonID) { return dungeonID == 16 ? 78 : dungeonID == 17 ? 79 : -1; }

}  // namespace

void DungeonNode::OnEnable() {
    const auto* profile = state::GameData::instanceGD;
    // Reaching the need exactly is enough: at a need of 300, 299 points stay locked and 300 open.
    // Without game data the node stays locked.
    const bool open = profile && profile->profile.offerPoint >= needOfferPoint;
    if (mask) mask->SetActive(!open);
    if (button) button->interactable = open;
}

void DungeonManager::LookUpServices() {
    gameData = state::GameData::instanceGD;
    playerData = state::PlayerData::instancePD;
    soundManager = audio::SoundManager::instanceSM;
}

// The special nodes follow the story each time the panel opens.
void DungeonManager::OnEnable() {
    LookUpServices();
    if (!gameData) return;
    const auto& flags = gameData->profile.eventFlagList;
    const bool lastOpen = std::find(flags.begin(), flags.end(), kLastDungeonFlag) != flags.end();
    // The dragon's dungeon opens once the game is cleared.
    constexpr std::size_t kClear = state::GameData::kClearMonster;
    // The size is tested first so that a short list is not read past its end. A stored count of 0
    // already opens the dungeon; a negative one does not.
    const bool dragonOpen = gameData->profile.monsterCount.size() > kClear && gameData->profile.monsterCount[kClear] >= 0;
    // The two exclude each other: once the dragon's dungeon is open, the last dungeon's node gives
    // way to it.
    if (lastDungeonNode) lastDungeonNode->SetActive(lastOpen && !dragonOpen);
    if (dragonDungeon) dragonDungeon->SetActive(dragonOpen);
    // Dungeon 16 shows once the flags hold 78, and dungeon 17 once they hold 79. BuildNode lists
    // only nodes that have such an id, so the -1 of other dungeons is not searched for.
    for (DungeonNode* node : pastGodNodes)
        node->node().SetActive(std::find(flags.begin(), flags.end(), GodMetBeforeShown(node->dungeonID)) != flags.end());
}

void DungeonManager::ShowDungeonPanel() {
    // Needed before the sound, since the panel's own OnEnable has not run for this opening yet.
    LookUpServices();
    if (soundManager) soundManager->Select();
    node().SetActive(true);
}

void DungeonManager::DungeonSelect(int _id) {
    if (departing) return;
    if (soundManager) soundManager->Select();
    selectDungeonID = _id;
    // The go button starts hidden and appears only here, so a tap on it follows a selection.
    goButton->SetActive(true);
    SetGoButton();
}

// Reads the same departure entry that DungeonGo travels by, so label and destination agree.
void DungeonManager::SetGoButton() { goButtonText->text = DepartureFor(selectDungeonID).label; }

void DungeonManager::DungeonGo() {
    if (departing || !playerData) return;
    // Set before the delay starts, so a second tap cannot schedule another map change or alter the
    // selection.
    departing = true;
    const Departure& departure = DepartureFor(selectDungeonID);
    // The destination is stored before ChangeMap runs, because LoadScreen is given only the
    // screen's name.
    playerData->dungeonName = departure.dungeonName;
    playerData->dungeonFloor = departure.floor;
    playerData->PlayerPosX(departure.column);
    playerData->playerPosY = departure.row;
    antenAnim->SetActive(true);
    if (auto* animator = antenAnim->GetComponent<platform::Animator>()) animator->SetBool("Anten", true);
    if (soundManager) soundManager->Warp();
    Invoke([this] { ChangeMap(); }, kDepartureDelay);
}

void DungeonManager::ChangeMap() { engine().LoadScreen("Field"); }

void DungeonManager::CloseWindow() {
    if (departing) return;
    node().SetActive(false);
    // Hidden again so that the next opening starts without a go button until a node is tapped.
    goButton->SetActive(false);
}

namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

constexpr Vec2 kNodeSize{200, 96};
constexpr Color kNodeColour{0.35f, 0.55f, 0.4f, 1};

void BuildNode(DungeonManager& manager, Node& area, const content::ContentSettings::DungeonNode& setting) {
    auto& node = ui::AddPanel(area, "DungeonNode" + std::to_string(setting.dungeonID), {0, 0}, kNodeSize, kNodeColour);
    auto& dungeonNode = node.AddComponent<DungeonNode>();
    dungeonNode.dungeonID = setting.dungeonID;
    dungeonNode.needOfferPoint = setting.needOfferPoint;
    // Copied into the tap handler by value, so the handler does not depend on the setting.
    const int id = setting.dungeonID;
    dungeonNode.button = &node.AddComponent<platform::Button>([&manager, id] { manager.DungeonSelect(id); });
    ui::AddText(node, "nameText", DungeonNodeName(id), {0, 0}, {kNodeSize.x - 12, kNodeSize.y - 8}, 30,
                   platform::TextAlign::Center, Color::White());
    // Added after the name so that it dims it.
    auto& mask = ui::AddPanel(node, "mask", {0, 0}, kNodeSize, Color{0, 0, 0, 0.7f});
    // Says which points open it, the way the offer shop's locked rewards do.
    ui::AddText(mask, "lockText", "献上ポイント " + std::to_string(setting.needOfferPoint) + " で解放", {0, -28},
                   {kNodeSize.x - 12, 36}, 22, platform::TextAlign::Center, Color{0.9f, 0.9f, 0.9f, 1})
        .fitOneLine = true;
    dungeonNode.mask = &mask;
    if (setting.node == "lastDungeonNode") manager.lastDungeonNode = &node;
    if (setting.node == "dragonDungeon") manager.dragonDungeon = &node;
    if (GodMetBeforeShown(id) >= 0) manager.pastGodNodes.push_back(&dungeonNode);
    // Special nodes start hidden and wait for OnEnable to show them. A node name that no rule
    // there covers stays hidden.
    if (setting.node != "DungeonNode") node.SetActive(false);
}

void BuildBlackout(DungeonManager& manager, Node& root) {
    auto& blackout = ui::AddPanel(root, "antenAnim", {0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
                                     Color{0, 0, 0, 1});
    platform::AnimationClip clip;
    clip.name = "Anten";
    clip.length = kDepartureDelay;
    // Alpha runs from 0 at the start to 1 at the end of the delay.
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 0}, {kDepartureDelay, 1}}});
    auto& animator = blackout.AddComponent<platform::Animator>();
    animator.AddClip(std::move(clip));
    // The name has to match the one DungeonGo sets on the animator.
    animator.BindClip("Anten", true, "Anten");
    // Starts transparent, so activating it does not flash black before the fade.
    blackout.alpha = 0;
    blackout.SetActive(false);
    manager.antenAnim = &blackout;
}

}  // namespace

platform::Button& BuildDungeonPanel(Node& menuRoot, Vec2 buttonPosition, Vec2 buttonSize) {
    const auto& nodes = content::GameSettings::Current().content.dungeonNodes;
    // The button first, so that the panel draws over it.
    auto& open = ui::AddButton(menuRoot, "ShowDungeonPanel", "ダンジョン", buttonPosition, buttonSize, [] {}, 36);
    auto& window = ui::AddWindow(menuRoot, "DungeonManager", {680, 1160});
    auto& manager = window.AddComponent<DungeonManager>();
    // The button was built with an empty handler because the manager did not exist yet; the real
    // one replaces it here.
    open.RemoveAllListeners();
    open.AddListener([&manager] { manager.ShowDungeonPanel(); });
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "ダンジョン選択", {0, 520}, {600, 70}, 44, platform::TextAlign::Center, Color::White());

    // Three cells and the two gaps between them: 3 * 200 + 2 * 12 = 624 wide.
    auto& area = frame.AddChild("dungeonNodes", {0, 130}, {3 * kNodeSize.x + 2 * 12, 640});
    auto& grid = area.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Grid, 12);
    grid.cellSize = kNodeSize;
    grid.columns = 3;
    for (const auto& setting : nodes) BuildNode(manager, area, setting);

    // The label stays empty until SetGoButton fills it for the selected dungeon.
    auto& go = ui::AddButton(frame, "goButton", "", {0, -330}, {460, 100}, [&manager] { manager.DungeonGo(); }, 34);
    manager.goButton = &go.node();
    manager.goButtonText = go.node().FindChild("label")->GetComponent<platform::Text>();
    go.node().SetActive(false);
    ui::AddButton(frame, "CloseWindow", "閉じる", {0, -470}, {300, 80}, [&manager] { manager.CloseWindow(); }, 36);
    // Added last so that the blackout covers the panel's frame and buttons too.
    BuildBlackout(manager, window);

    return open;
}

}  // namespace field
