#pragma once

#include "content_check/ProblemList.h"
#include "content_check/TableSummary.h"
#include "platform/Component.h"

namespace platform {
class Node;
class Resources;
}  // namespace platform

namespace content_check {

// The rules content must keep beyond its tables: every floor map (cells, stairs, warps and
// departures to floors that exist), content.json against the tables, and every screen's
// scenes (the messages the game sends them, the operations that hand the game back). The game
// holds them at start-up and the content checker reports them, from this one list.
ProblemList CheckContentContract(const platform::Resources& resources, const TableSummary& tables);

// The sizes and talk names of the tables the game has loaded.
TableSummary SummaryOfLoadedTables();

// A start-up service after the tables: content that breaks the contract stops the game
// before any screen, with the first problem's file and line (platform::ContentError).
class ContentContract : public platform::Component {
public:
    void Start() override;
};

void AddContentContract(platform::Node& servicesRoot);

}  // namespace content_check
