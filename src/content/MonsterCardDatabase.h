#pragma once

#include <vector>

#include "content/MonsterCard.h"
#include "platform/Component.h"

namespace content {

// The table monster cards, by id; a capture hands out a copy.
// A long-lived service: filled once at start-up by CsvReader, never changed afterwards.
class MonsterCardDatabase : public platform::Component {
public:
    static MonsterCardDatabase* instance;

    ~MonsterCardDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    std::vector<MonsterCard> cards;
};

}  // namespace content
