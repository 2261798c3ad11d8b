/*
 * Builds the base camp's menu screen and registers it with the engine. BuildMenu creates the
 * background, the MenuManager with its dialogue, the buttons and then the panels, and hands
 * MenuManager pointers to the parts it works with. Build order is also drawing order, so later
 * panels cover earlier ones. The workshop and the shops report back through callbacks that refresh
 * the status display, while the offer list gets the menu itself. The links between panels are set
 * last, once both ends exist.
 */
#include "base/BaseScreens.h"

#include <string>

#include "base/ImageTablePanel.h"
#include "base/ItemShop.h"
#include "base/MenuManager.h"
#include "base/OfferPanel.h"
#include "base/OfferShop.h"
#include "title/SaveListWindow.h"
#include "base/RepositoryPanel.h"
#include "base/TutorialPanel.h"
#include "base/UpGradeListPanel.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListPanel.h"
#include "field/DungeonManager.h"
#include "field/PlayerStatus.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "content/ScreenDialogues.h"
#include "settings_panel/SettingsPanel.h"
#include "ui/Kit.h"

namespace base {

namespace {

using platform::Color;
using platform::Node;

// A menu button's look: its picture on the left, the label beside it, and a tint of its own,
// so that neighbours such as デッキ and デッキ編成 read apart at a glance.
void DressMenuButton(platform::Button& button, const std::string& icon, Color tint) {
    // For a button 320 wide the icon's centre is at -160 + 12 + 42 = -106. The label's centre is
    // at 48 with a width of 200, so it runs from -52 to 148, 12 clear of the icon and of the right
    // edge.
    auto& node = button.node();
    if (auto* image = node.GetComponent<platform::Image>()) image->color = tint;
    constexpr float kIcon = 84;
    auto& picture = node.AddChild("icon", {-node.size.x / 2 + 12 + kIcon / 2, 0}, {kIcon, kIcon});
    // The picture takes no hits, so a press on it reaches the button.
    picture.AddComponent<platform::Image>(icon).raycastTarget = false;
    if (auto* label = node.FindChild("label")) {
        label->position.x = kIcon / 2 + 6;
        label->size.x = node.size.x - kIcon - 36;
        if (auto* text = label->GetComponent<platform::Text>()) text->fitOneLine = true;
    }
}

// The menu buttons, two to a row, named by the operation they call.
void BuildMenuButtons(Node& root, MenuManager& menu) {
    const struct {
        const char* operation;
        const char* label;
        void (MenuManager::*show)();
        const char* icon;
        Color tint;
    } buttons[] = {
        {"ShowDeck", "デッキ", &MenuManager::ShowDeck, "Icon/MenuDeck", {0.84f, 0.9f, 1.0f, 1}},
        {"ShowRepository", "デッキ編成", &MenuManager::ShowRepository, "Icon/MenuDeckEdit", {0.86f, 0.96f, 0.84f, 1}},
        {"ShowUpGradeListPanel", "強化・分解", &MenuManager::ShowUpGradeListPanel, "Icon/MenuWorkshop",
         {0.92f, 0.9f, 0.88f, 1}},
        {"ShowOfferListPanel", "献上", &MenuManager::ShowOfferListPanel, "Icon/MenuOffer", {1.0f, 0.9f, 0.78f, 1}},
        {"ShowOfferShopPanel", "献上報酬", &MenuManager::ShowOfferShopPanel, "Icon/MenuReward", {1.0f, 0.86f, 0.84f, 1}},
        {"ShowItemShopPanel", "アイテムショップ", &MenuManager::ShowItemShopPanel, "Icon/MenuShop",
         {0.98f, 0.92f, 0.8f, 1}},
        {"ShowImageTablePanel", "図鑑", &MenuManager::ShowImageTablePanel, "Icon/MenuBook", {0.92f, 0.88f, 1.0f, 1}},
        {"ShowTutorialPanel", "チュートリアル", &MenuManager::ShowTutorialPanel, "Icon/MenuTutorial",
         {0.84f, 0.94f, 1.0f, 1}},
        {"ShowSaveDataPanel", "セーブ", &MenuManager::ShowSaveDataPanel, "Icon/MenuSave", ui::theme::kButton},
    };
    int i = 0;
    for (const auto& b : buttons) {
        // Even entries go left, odd ones right, and i / 2 is the row. Entry 3 lands at (170, 135)
        // and the last, entry 8, at (-170, -270).
        const platform::Vec2 at{i % 2 == 0 ? -170.0f : 170.0f, 270.0f - 135.0f * static_cast<float>(i / 2)};
        // Copied by value, since the button keeps the callback after this local table is gone;
        // menu refers to a component, not to a local.
        auto show = b.show;
        auto& button = ui::AddButton(root, b.operation, b.label, at, {320, 112}, [&menu, show] { (menu.*show)(); }, 36);
        DressMenuButton(button, b.icon, b.tint);
        menu.menuButtons.push_back(&button);
        ++i;
    }
    // The dungeon panel and its button belong to the field.
    auto& dungeon = field::BuildDungeonPanel(root, {170, 270.0f - 135.0f * 4}, {320, 112});
    DressMenuButton(dungeon, "Icon/MenuDungeon", {0.88f, 0.88f, 0.92f, 1});
    menu.menuButtons.push_back(&dungeon);
    // May be null; BuildMenu tests it before moving the panel.
    menu.dungeonPanel = root.FindChild("DungeonManager");
}

void BuildMenu(Node& root) {
    ui::AddPanel(root, "background", {0, 0}, {720, 1280}, Color::White(), "Background/Menu");
    auto& manager = root.AddChild("MenuManager");
    auto& menu = manager.AddComponent<MenuManager>();
    menu.dialogue = &manager.AddComponent<platform::DialogueRunner>(root.engine(), content::MenuDialogue());
    // The operations are added before RequireOperations asks for them.
    menu.AddDialogueOperations();
    menu.dialogue->RequireOperations();
    menu.dialogue->portraits = {{"ジュロウ", "Chara/keeper"}, {"zi", "Chara/zi"},           {"dor", "Chara/dor"},
                                {"死神", "Chara/shinigami"}, {"たぬ天狗", "Chara/tanuteng"}};
    menu.playerStatus = &field::PlayerStatus::Build(root, {0, 500});
    BuildMenuButtons(root, menu);
    // With the menu's own buttons, so that every panel opened later covers it; the dungeon
    // panel, built with its button, is moved above it.
    settings_panel::AddSettingsButton(root, settings_panel::BuildSettingsPanel(root), {270, -400}, {140, 64});
    if (menu.dungeonPanel) menu.dungeonPanel->SetAsLastSibling();

    menu.repository = &BuildRepositoryPanel(root);
    menu.reipositoryPanel = menu.repository->container;
    auto& workshop = BuildUpGradeListPanel(root);
    menu.workshop = &workshop;
    menu.upGradeListPanel = workshop.container;
    // The callback keeps a reference to the MenuManager component, so it stays usable after
    // BuildMenu returns.
    workshop.materialsChanged = [&menu] { menu.RefreshStatus(); };
    menu.offerListPanel = BuildOfferListPanel(root, menu).container;
    auto& offerShop = BuildOfferShop(root);
    offerShop.statusChanged = [&menu] { menu.RefreshStatus(); };
    menu.offerShopPanel = offerShop.container;
    auto& itemShop = BuildItemShop(root);
    itemShop.statusChanged = [&menu] { menu.RefreshStatus(); };
    menu.itemShopPanel = itemShop.container;
    menu.imageTablePanel = BuildImageTablePanel(root).container;
    auto& tutorials = BuildTutorialPanel(root);
    tutorials.talk = [&menu](const std::string& topic) { menu.TalkEventStart(topic); };
    menu.tutorialPanel = tutorials.container;
    menu.saveDataPanel = &title::BuildSaveList(root);

    // The detail panel serves the deck list, the repository and the workshop, above them all.
    menu.deckListPanel = &cards::BuildDeckListPanel(root);
    menu.cardInfoPanel = &cards::BuildCardInfoPanel(root, cards::CardTrashKind::Repository);
    // The two panels point at each other, so both have to exist before either link is set.
    menu.deckListPanel->cardInfoPanel = menu.cardInfoPanel;
    menu.cardInfoPanel->deckListPanel = menu.deckListPanel;
    menu.repository->cardInfoPanel = menu.cardInfoPanel;
    auto* repository = menu.repository;
    // The detail panel can also be opened from the deck list, so the repository is loaded again
    // only while it is open.
    menu.cardInfoPanel->reloadRepositoryPanel = [repository] {
        if (repository->container->activeSelf()) repository->LoadRepository();
    };
}

}  // namespace

// Hands over the function itself; nothing is built here.
void RegisterBaseScreens(platform::Engine& engine) { engine.RegisterScreen("Menu", BuildMenu); }

}  // namespace base
