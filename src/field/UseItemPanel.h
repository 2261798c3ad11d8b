#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Text;
}
namespace state {
class PlayerData;
}

namespace field {

// The effect of field item `_id` with `_heal` already decided (0 while bleeding): the heal,
// then what the item adds (2 cures, 3 whets the axes, 4 ends every cool time, 11 raises the
// battle bonus). Answers the HP actually restored (less than `_heal` near full HP).
int UseFieldItem(state::PlayerData& run, int _id, int _heal);

// True for the items whose only effect is the heal: at full HP they would do nothing.
bool OnlyHeals(int _id);

// What a used field item did, in three texts.
class UseItemPanel : public platform::Component {
public:
    struct Texts {
        std::string effectTitle;
        std::string comment;
        std::string effectInfo;
    };
    static Texts TextsOf(int _id, int _heal);

    void ShowInfo(int _id, int _heal);
    // The refusal of a healing item at full HP; the item is kept.
    void ShowFullHp();
    void ClosePanel();

    platform::Text* effectTitle = nullptr;
    platform::Text* comment = nullptr;
    platform::Text* effectInfo = nullptr;

private:
    void Show(const Texts& texts);
};

}  // namespace field
