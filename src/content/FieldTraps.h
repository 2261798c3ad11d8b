#pragma once

namespace content {

// Texts of one outcome of a trap: title, speech bubble, message.
struct TrapTexts {
    struct Texts {
        const char* title;
        const char* bubble;
        const char* message;
    };
    const char* item;  // the protective item that keeps the trap off while it is in the deck
    const char* trap;  // the trap's name
    Texts broken;
    Texts protectedTexts;
    Texts hit;
};

constexpr int kTrapCount = 6;

// The texts of trap `trap` (0 pit, 1 poison, 2 paralysis, 3 weakness, 4 blood, 5 darkness);
// any other number is the darkness trap.
const TrapTexts& TrapTextsOf(int trap);

}  // namespace content
