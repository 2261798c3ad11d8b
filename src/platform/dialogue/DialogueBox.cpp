/*
 * Builds the layer a scene is read in and switches it between waiting, typing a line, showing it
 * whole and offering choices. Create wires the nodes once and leaves them hidden; the caller then
 * opens the layer, shows lines or options, and closes it. The state is spread over the box's
 * active flag, the text's visibleCharacters and optionCount, and Tap reads these three to decide
 * what a tap means. Taps, choices and skips leave through callbacks that may be unset; nothing
 * here moves on to the next line by itself.
 */
#include "platform/dialogue/DialogueBox.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace platform {

namespace {

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBoxColor{0.06f, 0.08f, 0.16f, 1};
constexpr Color kPlateColor{0.62f, 0.42f, 0.20f, 1};
constexpr Color kOptionColor{0.16f, 0.22f, 0.38f, 1};
constexpr Color kSkipColor{0, 0, 0, 0.6f};

// The box fills the bottom third above the strip a banner advertisement covers on every
// screen; options stack above it, clear of the skip button.
constexpr float kBannerStrip = 100;
constexpr Vec2 kBoxSize{688, 280};
// The y works out as -640 + 100 + 8 + 140 = -392, which puts the box's top edge at -252.
constexpr Vec2 kBoxPosition{0, -kCanvasHeight / 2 + kBannerStrip + 8 + kBoxSize.y / 2};
constexpr float kBoxTop = kBoxPosition.y + kBoxSize.y / 2;
// The cast's pictures are 192 x 320; the speaker stands above the name plate's end of the box.
constexpr Vec2 kPortraitSize{192 * 1.1f, 320 * 1.1f};
// The 40 sinks the picture's lower edge behind the box: its centre is at -116 and its bottom at
// -292, below the box's top at -252.
constexpr Vec2 kPortraitPosition{-220, kBoxTop + kPortraitSize.y / 2 - 40};
constexpr Vec2 kOptionSize{600, 84};
constexpr float kOptionGap = 16;
// The lowest option is centred at -130, so its bottom edge at -172 stays 12 above the skip
// button's top at -184.
constexpr float kLowestOptionY = kBoxTop + 80 + kOptionSize.y / 2;

// Counts the bytes that start a UTF-8 character, skipping continuation bytes (10xxxxxx): "スキップ" is
// 12 bytes but 4 characters. The typewriter measures its progress against this count.
int CountCharacters(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

Text& Label(Node& parent, const char* name, Vec2 position, Vec2 size, const std::string& text, float fontSize,
            TextAlign align = TextAlign::Center) {
    return parent.AddChild(name, position, size).AddComponent<Text>(text, fontSize, Color::White(), align);
}

Node& Panel(Node& parent, const char* name, Vec2 position, Vec2 size, Color color, bool takesTaps) {
    Node& panel = parent.AddChild(name, position, size);
    panel.AddComponent<Image>("", color).raycastTarget = takesTaps;
    return panel;
}

}  // namespace

DialogueBox& DialogueBox::Create(Node& screenRoot) {
    // The layer is a clear sheet over the whole canvas: a tap anywhere reads on, and nothing
    // beneath it can be pressed while a scene plays.
    Node& layer = Panel(screenRoot, "dialogueLayer", {0, 0}, {kCanvasWidth, kCanvasHeight}, kClear, true);
    auto& self = layer.AddComponent<DialogueBox>();
    layer.AddComponent<Button>([&self] { self.Tap(); });

    // Behind the box, so the box and its name plate cover the picture's feet.
    Node& portrait = layer.AddChild("speakerPortrait", kPortraitPosition, kPortraitSize);
    self.portrait = &portrait.AddComponent<Image>();
    self.portrait->raycastTarget = false;
    portrait.SetActive(false);

    Node& box = Panel(layer, "dialogueBox", kBoxPosition, kBoxSize, kBoxColor, true);
    box.AddComponent<Button>([&self] { self.Tap(); });
    Node& plate = Panel(box, "namePlate", {-200, kBoxSize.y / 2}, {240, 60}, kPlateColor, false);
    self.speakerText = &Label(plate, "speakerText", {0, 0}, {224, 56}, "", 30);
    self.dialogueText = &Label(box, "dialogueText", {0, -12}, {624, 200}, "", 32, TextAlign::Left);
    self.dialogueText->alignTop = true;
    self.marker = Label(box, "nextMarker", {308, -kBoxSize.y / 2 + 32}, {32, 32}, "▼", 24).node().Ref();

    Node& skip = Panel(layer, "dialogueSkip", {kBoxSize.x / 2 - 74, kBoxTop + 40}, {140, 56}, kSkipColor, true);
    skip.AddComponent<Button>([&self] {
        if (self.onSkip) self.onSkip();
    });
    Label(skip, "skipText", {0, 0}, {136, 52}, "スキップ", 26);

    self.box = box.Ref();
    self.plate = plate.Ref();
    // Options get a parent of their own, so ClearOptions can destroy all its children without
    // touching the box, portrait or skip button.
    self.options = layer.AddChild("dialogueOptions").Ref();
    layer.SetActive(false);
    return self;
}

void DialogueBox::Open() {
    Layer().SetActive(true);
    Layer().SetAsLastSibling();
    HideBox();
}

void DialogueBox::Close() {
    HideBox();
    Layer().SetActive(false);
}

bool DialogueBox::IsOpen() const { return Layer().activeSelf(); }

// Replaces whatever line or options were showing and starts typing from the first character. The
// layer must already be open, since this call does not activate it.
void DialogueBox::ShowLine(const std::string& speaker, const std::string& text, const std::string& portraitSprite) {
    ClearOptions();
    Layer().SetAsLastSibling();  // above whatever the screen has added since
    box.get()->SetActive(true);
    plate.get()->SetActive(!speaker.empty());
    speakerText->text = speaker;
    portrait->sprite = portraitSprite;
    portrait->node().SetActive(!portraitSprite.empty());
    dialogueText->text = text;
    textLength = CountCharacters(text);
    lineStart = engine().Time();
    // Ends the previous line's typewriter before the new one starts; otherwise both would write
    // visibleCharacters and the marker.
    StopAllSequences();
    dialogueText->visibleCharacters = 0;
    marker.get()->SetActive(false);
    StartSequence(Typewriter());
}

Sequence DialogueBox::Typewriter() {
    for (;;) {
        const int shown = static_cast<int>((engine().Time() - lineStart) * kCharactersPerSecond);
        if (shown >= textLength) break;
        dialogueText->visibleCharacters = shown;
        co_await NextFrame();
    }
    // A negative count draws the whole text and is also what IsTyping reads as finished.
    dialogueText->visibleCharacters = -1;
    marker.get()->SetActive(true);
}

bool DialogueBox::IsTyping() const { return dialogueText->visibleCharacters >= 0; }

void DialogueBox::ShowOptions(const std::vector<std::string>& choices) {
    ClearOptions();
    Layer().SetAsLastSibling();
    marker.get()->SetActive(false);
    Node& list = *options.get();
    const int count = static_cast<int>(choices.size());
    for (int i = 0; i < count; ++i) {
        // Stacks the choices upwards with the first on top: with three, the steps of 84 + 16 put
        // them at 70, -30 and -130.
        const float y = kLowestOptionY + static_cast<float>(count - 1 - i) * (kOptionSize.y + kOptionGap);
        Node& option = Panel(list, ("option" + std::to_string(i)).c_str(), {0, y}, kOptionSize, kOptionColor, true);
        // The index is captured by value, so each button reports its own choice after the loop has
        // ended.
        option.AddComponent<Button>([this, i] {
            if (onChoose) onChoose(i);
        });
        Label(option, "optionText", {0, 0}, {kOptionSize.x - 32, kOptionSize.y - 8}, choices[i], 30);
    }
    optionCount = count;
}

void DialogueBox::ClearOptions() {
    if (optionCount == 0) return;
    options.get()->DestroyChildren();
    optionCount = 0;
}

void DialogueBox::HideBox() {
    // Stopped first, so that no typewriter is left to write the count or show the marker on a
    // hidden box.
    StopAllSequences();
    ClearOptions();
    dialogueText->visibleCharacters = -1;
    box.get()->SetActive(false);
    portrait->node().SetActive(false);
}

void DialogueBox::Tap() {
    // With the box hidden the scene is waiting, and with options up only an option button may
    // answer, so a tap elsewhere does nothing.
    if (!box.get()->activeSelf() || ShowsOptions()) return;
    if (IsTyping()) {
        // The first tap on a line being typed only completes it, doing by hand what the stopped
        // typewriter would have done at its end; the next tap reaches onAdvance.
        StopAllSequences();
        dialogueText->visibleCharacters = -1;
        marker.get()->SetActive(true);
        return;
    }
    if (onAdvance) onAdvance();
}

}  // namespace platform
