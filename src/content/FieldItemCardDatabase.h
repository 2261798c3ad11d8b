#pragma once

#include <vector>

#include "content/FieldItemCard.h"
#include "platform/Component.h"

namespace content {

// The table field items, by id; treasure and the shop hand out copies.
// A long-lived service: filled once at start-up by CsvReader, never changed afterwards.
class FieldItemCardDatabase : public platform::Component {
public:
    static FieldItemCardDatabase* instance;

    ~FieldItemCardDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    std::vector<FieldItemCard> cards;
};

}  // namespace content
