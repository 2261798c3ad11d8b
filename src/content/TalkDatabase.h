#pragma once

#include <vector>

#include "content/Talk.h"
#include "platform/Component.h"

namespace content {

// The talk events' dialogue messages, by talk id.
// A long-lived service: filled once at start-up by CsvReader, never changed afterwards.
class TalkDatabase : public platform::Component {
public:
    static TalkDatabase* instance;

    ~TalkDatabase() override;
    void Awake() override;
    void OnDestroy() override;

    std::vector<Talk> talk;
};

}  // namespace content
