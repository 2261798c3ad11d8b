#pragma once

#include <vector>

#include "content/Talk.h"
#include "content/TableHolder.h"

namespace content {

// The talk events' dialogue messages, by talk id.
class TalkDatabase final : public TableHolder<TalkDatabase> {
public:
    std::vector<Talk> talk;
};

}  // namespace content
