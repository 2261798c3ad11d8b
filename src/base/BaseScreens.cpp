#include "base/BaseScreens.h"

#include <string>

#include "base/DeckListPanel.h"
#include "base/ImageTablePanel.h"
#include "base/ItemShop.h"
#include "base/MenuManager.h"
#include "base/OfferPanel.h"
#include "base/OfferShop.h"
#include "base/SaveListWindow.h"
#include "base/RepositoryPanel.h"
#include "base/TutorialPanel.h"
#include "base/UpGradeListPanel.h"
#include "field/CardInfoPanel.h"
#include "field/DungeonManager.h"
#include "field/PlayerStatus.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/dialogue/DialogueRunner.h"
#include "settings/SettingsPanel.h"
#include "story/ScreenDialogues.h"
#include "title/UiParts.h"

namespace base {

namespace {

using platform::Color;
using platform::Node;
using title::AddButton;
using title::AddPanel;

// The menu buttons, two to a row, named by the operation they call.
void BuildMenuButtons(Node& root, MenuManager& menu) {
    const struct {
        const char* operation;
        const char* label;
        void (MenuManager::*show)();
    } buttons[] = {
        {"ShowDeck", "デッキ", &MenuManager::ShowDeck},
        {"ShowRepository", "デッキ編成", &MenuManager::ShowRepository},
        {"ShowUpGradeListPanel", "強化・分解", &MenuManager::ShowUpGradeListPanel},
        {"ShowOfferListPanel", "献上", &MenuManager::ShowOfferListPanel},
        {"ShowOfferShopPanel", "献上報酬", &MenuManager::ShowOfferShopPanel},
        {"ShowItemShopPanel", "アイテムショップ", &MenuManager::ShowItemShopPanel},
        {"ShowImageTablePanel", "図鑑", &MenuManager::ShowImageTablePanel},
        {"ShowTutorialPanel", "チュートリアル", &MenuManager::ShowTutorialPanel},
        {"ShowSaveDataPanel", "セーブ", &MenuManager::ShowSaveDataPanel},
    };
    int i = 0;
    for (const auto& b : buttons) {
        const platform::Vec2 at{i % 2 == 0 ? -170.0f : 170.0f, 270.0f - 135.0f * static_cast<float>(i / 2)};
        auto show = b.show;
        menu.menuButtons.push_back(&AddButton(root, b.operation, b.label, at, {320, 112}, [&menu, show] { (menu.*show)(); }));
        ++i;
    }
    // The dungeon panel and its button belong to the field.
    menu.menuButtons.push_back(&field::BuildDungeonPanel(root, {170, 270.0f - 135.0f * 4}, {320, 112}));
    menu.dungeonPanel = root.FindChild("DungeonManager");
}

void BuildMenu(Node& root) {
    AddPanel(root, "background", {0, 0}, {720, 1280}, Color::White(), "Background/Menu");
    auto& manager = root.AddChild("MenuManager");
    auto& menu = manager.AddComponent<MenuManager>();
    menu.dialogue = &manager.AddComponent<platform::DialogueRunner>(root.engine(), story::MenuDialogue());
    menu.AddDialogueOperations();
    menu.dialogue->RequireOperations();
    menu.playerStatus = &field::PlayerStatus::Build(root, {0, 500});
    BuildMenuButtons(root, menu);
    // With the menu's own buttons, so that every panel opened later covers it; the dungeon
    // panel, built with its button, is moved above it.
    settings::AddSettingsButton(root, settings::BuildSettingsPanel(root), {270, -400}, {140, 64});
    if (menu.dungeonPanel) menu.dungeonPanel->SetAsLastSibling();

    menu.repository = &BuildRepositoryPanel(root);
    menu.reipositoryPanel = menu.repository->container;
    auto& workshop = BuildUpGradeListPanel(root);
    menu.workshop = &workshop;
    menu.upGradeListPanel = workshop.container;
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
    menu.saveDataPanel = &BuildSaveList(root);

    // The detail panel serves the deck list, the repository and the workshop, above them all.
    menu.deckListPanel = &BuildDeckListPanel(root);
    menu.cardInfoPanel = &field::BuildCardInfoPanel(root, field::CardTrashKind::Repository);
    menu.deckListPanel->cardInfoPanel = menu.cardInfoPanel;
    menu.cardInfoPanel->deckListPanel = menu.deckListPanel;
    menu.repository->cardInfoPanel = menu.cardInfoPanel;
    auto* repository = menu.repository;
    menu.cardInfoPanel->reloadRepositoryPanel = [repository] {
        if (repository->container->activeSelf()) repository->LoadRepository();
    };
}

}  // namespace

void RegisterBaseScreens(platform::Engine& engine) { engine.RegisterScreen("Menu", BuildMenu); }

}  // namespace base
