#pragma once

#include <vector>

#include "platform/dialogue/DialogueRunner.h"

namespace content {

// The dialogue of each screen that has one: its scripts and every operation its scenes may
// call. The screens add an implementation for each of these names; the content checker checks
// the scripts against the same lists.
const platform::DialogueSetup& FieldDialogue();
const platform::DialogueSetup& MenuDialogue();
const platform::DialogueSetup& EventDialogue();
const std::vector<const platform::DialogueSetup*>& AllDialogues();

// The field's named boss battles: the operation the dialogue calls and the story key it sets.
struct NamedBattle {
    const char* operation;
    const char* eventKey;
};
const std::vector<NamedBattle>& NamedBattles();

}  // namespace content
