/*
 * Supplies the device's local time through the SaveClock interface and formats a time as a save
 * date.
 */
#include "state/SaveClock.h"

#include <chrono>
#include <cstdio>

namespace state {

namespace {

class DeviceClock : public SaveClock {
public:
    std::tm LocalNow() const override {
        std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    }
};

}  // namespace

std::string SaveClock::Format(const std::tm& time) {
    char text[64];
    // std::tm counts years from 1900 and months from 0, so tm_year 126 with tm_mon 11 prints as
    // 2026/12.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", time.tm_year + 1900, time.tm_mon + 1,
                  time.tm_mday, time.tm_hour, time.tm_min);
    return text;
}

SaveClock& SaveClock::System() {
    static DeviceClock clock;
    return clock;
}

}  // namespace state
