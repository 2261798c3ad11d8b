#pragma once

#include <vector>

#include "content/BattleItemCard.h"
#include "platform/Component.h"

namespace content {

// The table battle items, by id; treasure and the shop hand out copies.
// A long-lived service: filled once at start-up by CsvReader, never changed afterwards.
class BattleItemCardDatabase : public platform::Component {
public:
    static BattleItemCardDatabase* instance;

    ~BattleItemCardDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    std::vector<BattleItemCard> cards;
};

}  // namespace content
