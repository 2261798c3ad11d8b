#pragma once

#include <vector>

#include "content/Option.h"
#include "platform/Component.h"

namespace content {

// The mana crystals, by id. Cards compute their numbers from this table while they are built,
// so it is filled before every card table.
// A long-lived service: filled once at start-up by CsvReader, never changed afterwards.
class OptionDatabase : public platform::Component {
public:
    static OptionDatabase* instance;

    ~OptionDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    // The crystal with this id in the claimed table, or null when there is no such row.
    static const Option* Find(int optionId);

    std::vector<Option> options;
};

}  // namespace content
