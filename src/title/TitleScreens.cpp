/*
 * Builds the title screen's node tree and wires its buttons to TitleManager. BuildTitle creates
 * the manager, then the menu, settings button, load list, credits, support panel and message
 * window; the window builders store their nodes in the manager's pointers. Order matters twice
 * over: later siblings draw on top, and the message window looks up the support panel made before
 * it. The button callbacks hold references to the manager and the windows, so these must live as
 * long as the buttons do.
 */
#include "title/TitleScreens.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/GameSettings.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "settings_panel/SettingsPanel.h"
#include "title/PlayDataNode.h"
#include "title/PolicyLink.h"
#include "title/PurchasePanel.h"
#include "title/SaveListWindow.h"
#include "title/SlotEntryView.h"
#include "title/TitleManager.h"
#include "ui/Kit.h"

namespace title {

namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

constexpr Color kLight = Color::White();
constexpr const char* kGameName = "re＆rad";

// The logo at its own proportions, fitted into the room between the test buttons and the
// game's name; the name stands between the logo and the menu.
void BuildLogo(Node& root) {
    constexpr Vec2 kLogoBox{400, 310};
    auto& logo = ui::AddPanel(root, "logo", {0, 365}, kLogoBox, kLight, "Title/Logo");
    auto& picture = *logo.GetComponent<platform::Image>();
    picture.SetNativeSize();
    if (logo.size.x <= 0 || logo.size.y <= 0) logo.size = {kLogoBox.y, kLogoBox.y};  // a missing picture stays square
    // The smaller ratio keeps the whole picture inside the box: at 800 by 400 the ratios are 0.5
    // and 0.775, so it is drawn 400 by 200. A picture smaller than the box is enlarged by the same
    // rule.
    logo.scale = std::min(kLogoBox.x / logo.size.x, kLogoBox.y / logo.size.y);
    auto& name = ui::AddText(root, "gameName", kGameName, {0, 150}, {600, 100}, 84, platform::TextAlign::Center, kLight);
    name.fitOneLine = true;
}

void BuildMainMenu(Node& root, TitleManager& title) {
    ui::AddPanel(root, "background", {0, 0}, {720, 1280}, kLight, "Background/Title");
    BuildLogo(root);
    struct Entry {
        const char* name;
        const char* label;
        void (TitleManager::*op)();
    };
    // Buttons are 96 high and 124 apart, centred at 30, -94, -218 and -342, so the last one ends
    // at -390. A fifth would be centred at -466, on top of the policy button at -470.
    const Entry entries[] = {{"NewGame", "はじめから", &TitleManager::NewGame},
                             {"SaveDataPanelOn", "つづきから", &TitleManager::SaveDataPanelOn},
                             {"ShowCredit", "クレジット", &TitleManager::ShowCredit},
                             {"ShowPurchasesPanel", "開発者を支援する", &TitleManager::ShowPurchasesPanel}};
    // The banner takes the bottom 100 units, so the menu stops above it.
    float y = 30;
    for (const auto& entry : entries) {
        // op is copied because entries is gone once this function returns; title is held by
        // reference and outlives the call.
        ui::AddButton(
            root, entry.name, entry.label, {0, y}, {420, 96}, [&title, op = entry.op] { (title.*op)(); }, 40);
        y -= 124;
    }
    ui::AddButton(
        root, "ShowPolicy", "プライバシーポリシー", {0, -470}, {360, 64}, [&title] { title.ShowPolicy(); }, 28);
    // The test entries open a battle or the base camp on whatever the profile holds: for the
    // developer only, a player's new game would meet a battle at Lv 0 with no cards.
    if (!title.engine().Developer()) return;
    ui::AddButton(
        root, "TestBattle", "テストバトル", {-230, 580}, {220, 64}, [&title] { title.TestBattle(); }, 28);
    ui::AddButton(
        root, "TestMenu", "テストメニュー", {230, 580}, {220, 64}, [&title] { title.TestMenu(); }, 28);
}

void BuildLoadList(Node& root, TitleManager& title, platform::Animator& anten) {
    // For a slot, the callback puts a PlayDataNode on the slot's button and returns the action
    // that loads it. SavedGamesChanged looks entries up by the name given here, so the two must
    // change together.
    title.saveDataPanel = BuildSlotList(root, "ロード", "PlayDataNode", [&title, &anten](int i, const SlotEntryView& view) {
        auto& entry = view.button->node().AddComponent<PlayDataNode>();
        entry.dataIndex = i;
        entry.view = view;
        entry.titleManager = &title;
        entry.antenAnim = &anten;
        return std::function<void()>([&entry] { entry.LoadData(); });
    }).window;
}

void BuildCredits(Node& root, TitleManager& title) {
    auto& window = ui::AddWindow(root, "creditPanel", {700, 1160});
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "クレジット", {0, 535}, {600, 60}, 40, platform::TextAlign::Center, kLight);
    int index = 0;
    for (const auto& credit : content::GameSettings::Current().content.credits) {
        // Two columns, filled left to right: the integer division puts both of a pair on one row,
        // so index 3 lands at x 170, y 350. Nine rows (18 credits) end at -400; a tenth would
        // reach -500 and run into the buttons below, whose tops are at -485.
        const float x = index % 2 == 0 ? -170.0f : 170.0f;
        const float y = 450 - 100.0f * static_cast<float>(index / 2);
        auto& block = frame.AddChild("credit" + std::to_string(index), {x, y}, {330, 100});
        ui::AddText(block, "heading", credit.heading, {0, 34}, {330, 30}, 22, platform::TextAlign::Center,
                Color::Rgb255(255, 220, 120));
        ui::AddText(block, "names", credit.names, {0, -14}, {330, 66}, 19, platform::TextAlign::Center,
                kLight);
        ++index;
    }
    // PolicyLink is given the address at this moment, so title.privacyPolicyUrl must be filled in
    // before the credits are built.
    auto& link = frame.AddChild("PolicyLink").AddComponent<PolicyLink>(title.privacyPolicyUrl);
    link.node().position = {-170, -520};
    ui::AddButton(
        link.node(), "PolicyPage", "プライバシーポリシー", {0, 0}, {320, 70}, [&link] { link.PolicyPage(); }, 26);
    ui::AddButton(frame, "CloseCredit", "閉じる", {170, -520}, {300, 70}, [&window] { window.SetActive(false); }, 36);
    title.creditPanel = &window;
}

void BuildSupportPanel(Node& root, TitleManager& title) {
    auto& window = ui::AddWindow(root, "purchasesPanel", {640, 900});
    auto& frame = ui::FrameOf(window);
    auto& panel = window.AddComponent<PurchasePanel>();
    ui::AddText(frame, "heading", "開発者を支援する", {0, 340}, {580, 60}, 40, platform::TextAlign::Center, kLight);
    ui::AddText(frame, "info", "ご支援による特典はありません。\nお気持ちだけで十分嬉しいです。", {0, 230}, {580, 110}, 28,
            platform::TextAlign::Center, kLight);
    const auto& build = content::GameSettings::Current().build;
    float y = 90;
    int i = 0;
    // Product buttons are 115 apart from y 90, so a third is centred at -140 and ends at -185. A
    // fourth would overlap the restore button, whose top is at -220.
    for (const std::string& product : build.productIds) {
        const auto& catalog = build.store.catalog;
        // A product that the catalog does not list still gets its button, labelled with the bare
        // product id.
        auto item = std::find_if(catalog.begin(), catalog.end(), [&](const auto& entry) { return entry.itemId == product; });
        const std::string label = item != catalog.end() ? item->title : product;
        ui::AddButton(frame, "CreatorSupport" + std::to_string(i), label, {0, y}, {420, 90},
                  [&title, product] { title.CreatorSupport(product); }, 36);
        y -= 115;
        ++i;
    }
    ui::AddButton(
        frame, "RestoreSupport", "購入の復元", {0, -260}, {420, 80}, [&title] { title.RestoreSupport(); }, 32);
    ui::AddButton(frame, "ClosePanel", "閉じる", {0, -390}, {300, 80}, [&panel] { panel.ClosePanel(); }, 36);
    title.purchasesPanel = &window;
}

void BuildMessageWindow(Node& root, TitleManager& title) {
    auto& window = ui::AddWindow(root, "logObj", {660, 760});
    auto& frame = ui::FrameOf(window);
    title.logText = &ui::AddText(frame, "logText", "", {0, 50}, {620, 600}, 26, platform::TextAlign::Center, kLight);
    ui::AddButton(frame, "CloseLog", "閉じる", {0, -320}, {300, 80}, [&window] { window.SetActive(false); }, 36);
    title.logObj = &window;
    // purchasesPanel is used without a check, so BuildSupportPanel must have run before this. The
    // purchase panel and the manager then share this one message window.
    if (auto* panel = title.purchasesPanel->GetComponent<PurchasePanel>()) panel->logObj = &window;
}

// The blackout before the base camp opens; hidden until a slot is chosen, then it blocks taps.
platform::Animator& BuildBlackout(Node& root) {
    auto& anten = ui::AddPanel(root, "Anten", {0, 0}, {720, 1280}, Color::Black());
    // Starts clear and inactive; the clip takes alpha from 0 to 1 over its length of 1.
    anten.alpha = 0;
    auto& animator = anten.AddComponent<platform::Animator>();
    platform::AnimationClip clip;
    clip.name = "Anten";
    clip.length = 1;
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 0}, {1, 1}}});
    animator.AddClip(clip);
    animator.BindClip("Anten", true, "Anten");
    anten.SetActive(false);
    return animator;
}

void BuildTitle(Node& root) {
    auto& title = root.AddChild("TitleManager").AddComponent<TitleManager>();
    // Start sets this too, but BuildCredits already reads it while the screen is being built.
    title.privacyPolicyUrl = content::GameSettings::Current().build.privacyPolicyUrl;
    BuildMainMenu(root, title);
    settings_panel::AddSettingsButton(root, settings_panel::BuildSettingsPanel(root), {275, -470}, {130, 64});
    // Windows come after the menu so that they draw on top of it.
    auto& antenHolder = root.AddChild("antenLayer");
    BuildLoadList(root, title, BuildBlackout(antenHolder));
    BuildCredits(root, title);
    BuildSupportPanel(root, title);
    BuildMessageWindow(root, title);
    // The blackout had to exist before the load list, whose entries hold its animator. Moving its
    // layer last puts it above the windows added since.
    antenHolder.SetAsLastSibling();
}

}  // namespace

// BuildTitle is local to this file and is reached through this registration, which must therefore
// come before the Title screen is asked for.
void RegisterTitleScreens(platform::Engine& engine) { engine.RegisterScreen("Title", BuildTitle); }

}  // namespace title
