#pragma once

#include <vector>

#include "content/AxeCard.h"
#include "platform/Component.h"

namespace content {

// The table axes, by id; the run holds copies.
// A long-lived service: filled once at start-up by CsvReader, never changed afterwards.
class AxeCardDatabase : public platform::Component {
public:
    static AxeCardDatabase* instance;

    ~AxeCardDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    std::vector<AxeCard> cards;
};

}  // namespace content
