#pragma once

#include <ctime>
#include <string>

namespace state {

// Where a save's date comes from. The save date is the only wall-clock reading in the game,
// so it sits behind this seam and tests set the moment they need.
class SaveClock {
public:
    virtual ~SaveClock() = default;
    // The local date and time now.
    virtual std::tm LocalNow() const = 0;

    // "yyyy/MM/dd HH:mm", hours 00 to 23.
    static std::string Format(const std::tm& time);
    // The device's clock in its local time zone.
    static SaveClock& System();
};

}  // namespace state
