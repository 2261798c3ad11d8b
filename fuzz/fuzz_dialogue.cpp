// The dialogue-script parser and checker on any text: faults come back as errors, never as a
// crash or a hang.

#include <cstdint>
#include <string_view>

#include "platform/dialogue/DialogueRunner.h"
#include "platform/dialogue/DialogueScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const platform::DialogueSetup setup{
        "Fuzz", {}, {{"Fade"}, {"Say", platform::DialogueArg::Text}, {"Count", platform::DialogueArg::Integer}}};
    platform::DialogueScript script;
    try {
        platform::ParseDialogueScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.yarn", script);
        platform::CheckDialogueScript(script, setup);
    } catch (const platform::ContentError&) {
    }
    return 0;
}
