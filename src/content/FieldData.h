#pragma once

namespace content {

// One cell of a floor map: what the card on it is and what stepping on it starts.
struct FieldData {
    int fieldType = 0;
    int eventID = 0;
    int eventEffect = 0;

    bool operator==(const FieldData&) const = default;
};

}  // namespace content
