#include "base/BaseScreens.h"

#include <string>

#include "base/MenuManager.h"
#include "base/PlayDataSaveNode.h"
#include "field/DungeonManager.h"
#include "field/PlayerStatus.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "title/UiParts.h"

namespace base {

namespace {

using platform::Color;
using platform::Node;
using title::AddButton;
using title::AddPanel;
using title::AddText;
using title::AddWindow;
using title::FrameOf;


void BuildSaveList(Node& root, MenuManager& menu) {
    auto& window = AddWindow(root, "saveDataPanel", {680, 1120});
    auto& frame = FrameOf(window);
    AddText(frame, "heading", "セーブ", {0, 500}, {600, 70}, 44, platform::TextAlign::Center, Color::White());

    auto& failure = AddWindow(root, "saveErrorWindow", {600, 420});
    auto& failureFrame = FrameOf(failure);
    auto& failureText = AddText(failureFrame, "saveErrorText", "", {0, 60}, {560, 220}, 30,
                                platform::TextAlign::Center, Color::White());
    AddButton(failureFrame, "CloseSaveError", "閉じる", {0, -140}, {300, 80}, [&failure] { failure.SetActive(false); });

    for (int i = 0; i < 5; ++i) {
        auto view = state::SlotEntryView::Build(frame, "PlayDataSaveNode" + std::to_string(i), {0, 360 - 175.0f * i});
        auto& entry = view.button->node().AddComponent<PlayDataSaveNode>();
        entry.dataIndex = i;
        entry.view = view;
        entry.failureWindow = &failure;
        entry.failureText = &failureText;
        view.button->AddListener([&entry] { entry.SavePlayData(); });
    }
    AddButton(frame, "CloseSaveDataPanel", "閉じる", {0, -490}, {300, 80}, [&window] { window.SetActive(false); });
    failure.SetAsLastSibling();
    menu.saveDataPanel = &window;
}

void BuildMenu(Node& root) {
    AddPanel(root, "background", {0, 0}, {720, 1280}, Color::White(), "Background/Menu");
    auto& menu = root.AddChild("MenuManager").AddComponent<MenuManager>();
    menu.playerStatus = &field::PlayerStatus::Build(root, {0, 500});
    auto& save = AddButton(root, "ShowSaveDataPanel", "セーブ", {220, -440}, {200, 110}, [&menu] { menu.ShowSaveDataPanel(); });
    menu.menuButtons.push_back(&save);
    // The dungeon panel and its button belong to the field.
    menu.menuButtons.push_back(&field::BuildDungeonPanel(root, {-220, -440}, {200, 110}));
    BuildSaveList(root, menu);
}

}  // namespace

void RegisterBaseScreens(platform::Engine& engine) { engine.RegisterScreen("Menu", BuildMenu); }

}  // namespace base
