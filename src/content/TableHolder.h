#pragma once

#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace content {

// What every table holder shares: a long-lived service, filled once at start-up by CsvReader
// and never changed afterwards, reached through its one instance. Each holder adds its rows.
template <class Holder>
class TableHolder : public platform::Component {
public:
    static inline Holder* instance = nullptr;

    // A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
    ~TableHolder() override { Release(); }
    void Awake() override { claimed = platform::ClaimSingleInstance(instance, static_cast<Holder&>(*this)); }
    void OnDestroy() override { Release(); }

private:
    // Remembered rather than compared: in this destructor the holder itself is already gone.
    void Release() {
        if (claimed) instance = nullptr;
        claimed = false;
    }

    bool claimed = false;
};

}  // namespace content
