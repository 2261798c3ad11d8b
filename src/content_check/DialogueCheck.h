#pragma once

#include <set>
#include <string>
#include <vector>

#include "content_check/ProblemList.h"
#include "content_check/TableSummary.h"

namespace platform {
class Resources;
struct DialogueScript;
struct DialogueStep;
struct DialogueSetup;
}  // namespace platform

namespace content_check {

// The dialogue scripts of every screen: each file reads as the game reads it, every operation
// is one the screen registers, with the right argument; every message the game can send to a
// screen has its scene; and the scenes that must hand the game back end with the operation
// that does it (a boss story with its battle, a base camp scene with ButtonsOn, ...).
class DialogueCheck {
public:
    // What the floors send the field: boss stories and event cards (from the map check).
    struct FieldMessages {
        std::set<std::string> bossStories;
        std::set<std::string> eventStories;
    };

    DialogueCheck(const platform::Resources& resources, const TableSummary& tables, FieldMessages field,
                  ProblemList& problems);

    void Run();

    // What a scene must do: end with one of `endsWith` on every way through it (when given),
    // and call each of `calls` on every way.
    struct Need {
        std::string message;
        std::vector<std::string> endsWith;
        std::vector<std::string> calls;
    };
    std::vector<Need> NeedsOf(const platform::DialogueSetup& setup) const;

private:
    void CheckGifts(const std::string& file, const std::vector<platform::DialogueStep>& steps);
    bool Load(const platform::DialogueSetup& setup, platform::DialogueScript& script);
    void CheckNeed(const platform::DialogueSetup& setup, const platform::DialogueScript& script, const Need& need);
    std::vector<std::string> TutorialTopics() const;

    const platform::Resources& resources;
    const TableSummary& tables;
    FieldMessages field;
    ProblemList& problems;
};

}  // namespace content_check
