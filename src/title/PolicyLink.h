#pragma once

#include <string>

#include "platform/Component.h"

namespace title {

// A second way to the privacy-policy page, from the credits.
class PolicyLink : public platform::Component {
public:
    explicit PolicyLink(std::string url) : url(std::move(url)) {}
    void PolicyPage();

    std::string url;
};

}  // namespace title
