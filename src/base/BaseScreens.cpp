#include "base/BaseScreens.h"

#include <string>

#include "base/MenuManager.h"
#include "base/SaveListWindow.h"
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


void BuildMenu(Node& root) {
    AddPanel(root, "background", {0, 0}, {720, 1280}, Color::White(), "Background/Menu");
    auto& menu = root.AddChild("MenuManager").AddComponent<MenuManager>();
    menu.playerStatus = &field::PlayerStatus::Build(root, {0, 500});
    auto& save = AddButton(root, "ShowSaveDataPanel", "セーブ", {220, -440}, {200, 110}, [&menu] { menu.ShowSaveDataPanel(); });
    menu.menuButtons.push_back(&save);
    menu.saveDataPanel = &BuildSaveList(root);
}

}  // namespace

void RegisterBaseScreens(platform::Engine& engine) { engine.RegisterScreen("Menu", BuildMenu); }

}  // namespace base
