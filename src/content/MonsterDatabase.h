#pragma once

#include <vector>

#include "content/Monster.h"
#include "platform/Component.h"

namespace content {

// The monsters the battles fight, by id.
// A long-lived service: filled once at start-up by CsvReader, never changed afterwards.
class MonsterDatabase : public platform::Component {
public:
    static MonsterDatabase* instance;

    ~MonsterDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    std::vector<Monster> monsters;
};

}  // namespace content
