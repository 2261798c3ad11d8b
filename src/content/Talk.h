#pragma once

#include <string>
#include <utility>

namespace content {

// A talk event's id and the message the field sends to the screen's dialogue script for it.
class Talk {
public:
    Talk() = default;
    Talk(int id, std::string talkName) : talkName(std::move(talkName)), id(id) {}

    std::string talkName;
    int id = 0;
};

}  // namespace content
