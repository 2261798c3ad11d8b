#pragma once

#include <vector>

#include "content/ActionCard.h"
#include "platform/Component.h"

namespace content {

// The table action cards, by id; the run holds copies.
// A long-lived service: filled once at start-up by CsvReader, never changed afterwards.
class ActionCardDatabase : public platform::Component {
public:
    static ActionCardDatabase* instance;

    ~ActionCardDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    std::vector<ActionCard> cards;
};

}  // namespace content
