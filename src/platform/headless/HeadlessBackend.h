/*
 * Answers the backend calls from plain public members, so whoever holds the object can read them
 * back after a run. Opened addresses pile up in call order, while the clipboard keeps just the
 * last text. Drawing does nothing, and a screenshot fails with a message.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform {

// No window, no sound: the game runs on the virtual clock and records what it asked for.
class HeadlessBackend : public Backend {
public:
    std::string PlatformName() const override { return "Headless"; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    AudioChannel& MusicChannel() override { return music; }
    AudioChannel& EffectChannel() override { return effect; }
    void Render(Node&, Node&) override {}
    bool Screenshot(const std::filesystem::path&, std::string& error) override {
        error = "screenshots need the window: run without --headless (xvfb-run works without a display)";
        return false;
    }

    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    // Holds no value until the first SetClipboardText, which keeps "nothing copied" distinct from
    // a copied empty text.
    std::optional<std::string> ClipboardText() override { return clipboard; }

    RecordingAudioChannel music;
    std::optional<std::string> clipboard;
    RecordingAudioChannel effect;
    std::vector<std::string> openedUrls;
};

}  // namespace platform
