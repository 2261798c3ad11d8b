#pragma once

#include <ctime>

#include "state/SaveClock.h"

namespace testing_support {

// A save clock that always shows the moment a test sets.
class FixedSaveClock : public state::SaveClock {
public:
    FixedSaveClock(int year, int month, int day, int hour, int minute) {
        moment.tm_year = year - 1900;
        moment.tm_mon = month - 1;
        moment.tm_mday = day;
        moment.tm_hour = hour;
        moment.tm_min = minute;
    }
    std::tm LocalNow() const override { return moment; }
    std::tm moment{};
};

}  // namespace testing_support
