#include "story/StoryScreens.h"

#include <string>

#include "title/SaveListWindow.h"
#include "content/GameSettings.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "story/EndingBG.h"
#include "story/EndingManager.h"
#include "story/EndingText.h"
#include "story/EventManager.h"
#include "story/NarationDatabase.h"
#include "story/NarationText.h"
#include "content/ScreenDialogues.h"
#include "story/SelfScript.h"
#include "story/SenarioLoader.h"
#include "title/ClearPanel.h"
#include "ui/Kit.h"

namespace story {

namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

constexpr Vec2 kCanvas{platform::kCanvasWidth, platform::kCanvasHeight};
constexpr Color kGold = Color::Rgb255(255, 220, 120);

platform::AnimationClip Clip(const std::string& name, float length, std::vector<platform::AnimationTrack> tracks,
                             std::vector<platform::AnimationEvent> events = {}) {
    platform::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.tracks = std::move(tracks);
    clip.events = std::move(events);
    return clip;
}

// An animator that plays `clip` whenever its node is shown, starting now if it already is.
platform::Animator& AddPlayingAnimator(Node& node, platform::AnimationClip clip) {
    auto& animator = node.AddComponent<platform::Animator>();
    const std::string name = clip.name;
    animator.AddClip(std::move(clip));
    animator.SetDefaultClip(name);
    if (node.ActiveInHierarchy()) animator.Play(name);
    return animator;
}

platform::AnimationTrack Alpha(std::vector<std::pair<float, float>> keys) {
    return {platform::AnimationTrack::Property::Alpha, std::move(keys)};
}

// A full-screen picture, tinted white with the given alpha.
platform::Image& AddPicture(Node& parent, const std::string& name, const std::string& sprite, float alpha) {
    return *ui::AddPanel(parent, name, {0, 0}, kCanvas, {1, 1, 1, alpha}, sprite).GetComponent<platform::Image>();
}

// One narration line in the middle of its panel; it fades in by itself.
NarationText& BuildNarationLine(Node& panel) {
    auto& line = panel.AddChild("narationText", {0, 0}, {640, 400});
    line.AddComponent<platform::Text>("", 36, Color{1, 1, 1, 0});
    return line.AddComponent<NarationText>();
}

// The game's title, hidden until its flag "TitleOn" plays it in.
platform::Animator& BuildTitleCard(Node& parent, const std::string& subtitle) {
    auto& card = parent.AddChild("title", {0, 0}, kCanvas);
    card.alpha = 0;
    ui::AddPanel(card, "logo", {0, 300}, {360, 360}, Color::White(), "Title/Logo");
    ui::AddText(card, "titleText", "re＆rad", {0, 60}, {640, 120}, 96, platform::TextAlign::Center, Color::White());
    if (!subtitle.empty())
        ui::AddText(card, "subtitleText", subtitle, {0, -40}, {640, 60}, 32, platform::TextAlign::Center, Color::White());
    auto& animator = card.AddComponent<platform::Animator>();
    animator.AddClip(Clip("TitleOn", 3, {Alpha({{0, 0}, {3, 1}}), {platform::AnimationTrack::Property::Scale, {{0, 0.92f}, {3, 1}}}}));
    animator.BindClip("TitleOn", true, "TitleOn");
    return animator;
}

void BuildOpening(Node& root) {
    ui::AddPanel(root, "blackBack", {0, 0}, kCanvas, Color::Black());
    auto& loader = root.AddChild("SenarioLoader").AddComponent<SenarioLoader>();
    loader.backGround = &AddPicture(root, "backGround", "", 0);
    loader.backGroundSprits = {"Background/Opening0", "Background/Opening1"};
    loader.panel = &root.AddChild("panel", {0, 60}, {660, 400});
    loader.narationText = BuildNarationLine;
    loader.anim = &BuildTitleCard(root, "");

    // A tap anywhere advances the narration.
    auto& advance = ui::AddPanel(root, "narationPanel", {0, 0}, kCanvas, Color{0, 0, 0, 0});
    advance.AddComponent<platform::Button>([&loader] { loader.CreateText(); });
    ui::AddText(advance, "hintText", "タップで次へ", {0, -470}, {400, 50}, 26, platform::TextAlign::Center,
            Color{1, 1, 1, 0.6f});
    loader.advanceArea = &advance;
    loader.skipButton = &ui::AddButton(
        root, "skipButton", "スキップ", {250, 580}, {180, 72}, [&loader] { loader.ShowTitle(); }, 30);
}

// The five character pictures. zi and dor are the pair that ShowThird brings in together,
// side by side in front; the keeper (ShowFirst), the 死神 (ShowSecond) and the たぬ天狗
// (ShowForce) come in behind them, one place each.
void BuildCharacters(Node& root, EventManager& event) {
    struct Place {
        const char* name;
        Vec2 position;
        float scale;
    };
    const Place places[EventManager::kCharaCount] = {{"keeper", {0, 210}, 1.1f},
                                                     {"shinigami", {-200, 210}, 1.1f},
                                                     {"zi", {-190, -10}, 1.5f},
                                                     {"dor", {190, -10}, 1.5f},
                                                     {"tanuteng", {200, 210}, 1.1f}};
    auto& layer = root.AddChild("chara", {0, 0}, kCanvas);
    // Drawn back row first, so zi and dor stand in front.
    for (int index : {0, 1, 4, 2, 3}) {
        const Place& place = places[index];
        auto& picture = ui::AddPanel(layer, place.name, place.position, {192 * place.scale, 320 * place.scale},
                                 Color::White(), std::string("Chara/") + place.name);
        picture.SetActive(false);
        event.charaObj[static_cast<std::size_t>(index)] = picture.GetComponent<platform::Image>();
    }
}

// One credit entry: its heading on the entry itself, the names in its child "Text". It
// starts just below the screen and scrolls up until it has left at the top.
Node& BuildCreditEntry(Node& panel) {
    constexpr float kHeading = 40;
    constexpr float kNames = 100;
    const Vec2 anchor{0, -(platform::kCanvasHeight / 2 + kHeading / 2)};
    auto& entry = panel.AddChild("rollObj", anchor, {660, kHeading});
    entry.AddComponent<platform::Text>("", 30, kGold);
    ui::AddText(entry, "Text", "", {0, -(kHeading + kNames) / 2}, {660, kNames}, 26, platform::TextAlign::Center,
            Color::White());
    entry.AddComponent<EndingText>(anchor);
    return entry;
}

// One ending picture: it fades in over the last one and, after its share of the roll, asks
// for the next.
platform::Image& BuildEndingPicture(Node& canvas) {
    auto& image = AddPicture(canvas, "endingBG", "", 1);
    image.color = {0.62f, 0.62f, 0.62f, 1};  // dimmed, so the white credits read on the brightest
    image.node().AddComponent<EndingBG>();
    AddPlayingAnimator(image.node(), Clip("EndingBG", 32, {Alpha({{0, 0}, {4, 1}})}, {{32, "CreateBG"}}));
    return image;
}

void BuildEvent(Node& root) {
    ui::AddPanel(root, "blackBack", {0, 0}, kCanvas, Color::Black());
    auto& event = root.AddChild("EventManager").AddComponent<EventManager>();
    event.backgroundImage = &AddPicture(root, "backgroundImage", "Background/Event", 0);
    BuildCharacters(root, event);
    event.bgCanvas = &root.AddChild("bgCanvas", {0, 0}, kCanvas);
    event.bgObj = BuildEndingPicture;
    for (int i = 0; i < 7; ++i) event.bgSprites.push_back("Ending/" + std::to_string(i));
    event.panel = &root.AddChild("panel", {0, 0}, kCanvas);
    event.narationTextObj = BuildNarationLine;
    event.rollObj = BuildCreditEntry;
    if (auto* store = NarationDatabase::instanceNDB) {
        event.serifText = store->endingLines;
        event.credits = store->credits;
    }
    auto& hint = ui::AddText(root, "rollHint", "長押しで早送り", {0, 590}, {400, 50}, 26, platform::TextAlign::Center,
                         Color::White());
    hint.node().AddComponent<SelfScript>();
    AddPlayingAnimator(hint.node(), Clip("RollHint", 6, {}, {{6, "TextFadeOut"}}));
    hint.node().SetActive(false);
    event.rollHint = &hint.node();
    event.dialogue = &root.AddChild("DialogueRunner").AddComponent<platform::DialogueRunner>(root.engine(), content::EventDialogue());
}

void BuildEnd(Node& root) {
    AddPicture(root, "background", "Ending/6", 1);
    ui::AddPanel(root, "shade", {0, 0}, kCanvas, Color{0, 0, 0, 0.4f});  // keeps the white title readable
    auto& endNode = root.AddChild("EndingManager", {0, 0}, kCanvas);
    auto& ending = endNode.AddComponent<EndingManager>();
    ending.anim = &BuildTitleCard(endNode, "遊んでくれて、ありがとう。");
    ending.storePageUrl = content::GameSettings::Current().build.storePageUrl;

    auto& clear = endNode.AddChild("ClearPanel", {0, 0}, kCanvas).AddComponent<title::ClearPanel>();
    struct EndButton {
        const char* name;
        const char* label;
        std::function<void()> onClick;
    };
    const EndButton buttons[] = {{"CrearSave", "クリアデータをセーブ", [&ending] { ending.CrearSave(); }},
                                 {"TopScene", "拠点に戻る", [&clear] { clear.TopScene(); }},
                                 {"ShowReview", "レビューを書く", [&ending] { ending.ShowReview(); }},
                                 {"TitleBack", "タイトルへ", [&ending] { ending.TitleBack(); }}};
    float y = -160;  // below the closing title; the lowest stays clear of the advertising banner
    for (const auto& button : buttons) {
        Node& parent = std::string(button.name) == "TopScene" ? clear.node() : endNode;
        auto& node = ui::AddButton(parent, button.name, button.label, {0, y}, {440, 88}, button.onClick, 34).node();
        node.SetActive(false);
        ending.endButtons.push_back(&node);
        y -= 104;
    }

    // The screen opens from black; the closing title comes when the veil has lifted.
    auto& veil = ui::AddPanel(endNode, "veil", {0, 0}, kCanvas, Color::Black());
    veil.AddComponent<SelfScript>();
    AddPlayingAnimator(veil, Clip("Open", 2, {Alpha({{0, 1}, {2, 0}})}, {{2, "ShowTitle"}, {2, "ThisNonActive"}}));
    ending.savePanel = &title::BuildSaveList(root);
}

}  // namespace

void RegisterStoryScreens(platform::Engine& engine) {
    engine.RegisterScreen("Opening", BuildOpening);
    engine.RegisterScreen("Event", BuildEvent);
    engine.RegisterScreen("End", BuildEnd);
}

}  // namespace story
