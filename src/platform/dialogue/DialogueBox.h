#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"

namespace platform {

class Image;
class Text;

// The box a scene is read in: a layer over the whole screen that keeps taps from what lies
// beneath, the box in the bottom third with a name plate, the words typed out at about 40
// characters a second and a "next" marker, option buttons above it, and a skip button.
// Nodes: dialogueLayer, dialogueBox, speakerPortrait, speakerText, dialogueText, option0..,
// dialogueSkip.
class DialogueBox : public Component {
public:
    static constexpr float kCharactersPerSecond = 40;

    // Builds the layer, hidden, as the last child of `screenRoot`.
    static DialogueBox& Create(Node& screenRoot);

    std::function<void()> onAdvance;     // a tap on a line shown whole
    std::function<void(int)> onChoose;   // an option, by index
    std::function<void()> onSkip;

    void Open();   // shows the layer on top of everything, the box still empty
    void Close();  // hides all of it
    bool IsOpen() const;

    // `portrait`: the speaker's picture above the name plate, none when empty.
    void ShowLine(const std::string& speaker, const std::string& text, const std::string& portrait = "");
    void ShowOptions(const std::vector<std::string>& options);
    // Only the layer stays, still keeping taps away (a wait in the scene).
    void HideBox();

    // The box's tap: shows the rest of a line being typed, or goes on.
    void Tap();
    bool IsTyping() const;
    bool ShowsOptions() const { return optionCount > 0; }

private:
    Sequence Typewriter();
    Node& Layer() const { return node(); }
    void ClearOptions();

    NodeRef box;
    NodeRef options;
    NodeRef marker;
    NodeRef plate;
    Image* portrait = nullptr;
    Text* speakerText = nullptr;
    Text* dialogueText = nullptr;
    int textLength = 0;  // characters of the line shown
    double lineStart = 0;
    int optionCount = 0;
};

}  // namespace platform
