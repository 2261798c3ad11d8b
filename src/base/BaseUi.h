#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Vec.h"
#include "ui/Kit.h"

namespace content {
class BattleCard;
class Option;
}
namespace platform {
class Button;
class Image;
}  // namespace platform
namespace state {
class PlayerData;
}

// The building blocks the base camp's panels are laid out with (canvas units, centre origin,
// y up), and the small rules they share.
namespace base::ui {

// The interface kit, so that `ui::` reads the same in the camp's files as anywhere else; the
// camp's own pieces below build on it.
namespace theme = ::ui::theme;
using ::ui::AddButton;
using ::ui::AddFramedPanel;
using ::ui::AddPanel;
using ::ui::AddText;
using ::ui::AddWindow;
using ::ui::FrameOf;
using ::ui::SetButtonColour;

// Tab and sort buttons: the current choice, and every other one.
constexpr platform::Color kChosen = ::ui::theme::kChosen;
constexpr platform::Color kUnchosen = ::ui::theme::kButton;
constexpr platform::Color kLight = ::ui::theme::kLightText;
constexpr platform::Color kRowColour = ::ui::theme::kRow;

// The six crystal icons by element number (none, fire, water, wind, earth, holy).
extern const std::array<std::string, 6> kCrystalSprites;
// The fragment icons in the counters' order: fire, water, earth, wind.
extern const std::array<std::string, 4> kFragmentSprites;
const std::string& CrystalSprite(int elementNum);

// One crystal line of a list: icon, name in its element's colour, description, count, rank.
struct CrystalRow {
    platform::Node* node = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* optionName = nullptr;
    platform::Text* optionInfo = nullptr;
    platform::Text* optionCount = nullptr;
    platform::Text* rankText = nullptr;
};
constexpr platform::Vec2 kCrystalRowSize{600, 80};
CrystalRow BuildCrystalRow(platform::Node& parent, const std::string& name, const content::Option& crystal,
                           const std::string& countText, platform::Vec2 size = kCrystalRowSize);
// "Rank ★★".
std::string RankText(int rank);

// A card picture with its frame, as the workshop, the altar and the encyclopedia draw it.
struct CardPicture {
    platform::Node* node = nullptr;
    platform::Image* cardFrame = nullptr;
    platform::Image* cardImage = nullptr;
};
CardPicture BuildCardPicture(platform::Node& parent, const std::string& name, platform::Vec2 position, float scale);
// Monster card picture at native size (scaled to fit the frame) with its upgrade frame.
void ShowMonsterPicture(CardPicture& picture, const std::string& sprite, const std::string& frame);

// The top of every card page: picture and frame, name, rank stars, element in its colour and
// the four numbers, with the picture's top left corner near `pictureAt`.
struct CardDetails {
    CardPicture picture;
    platform::Text* cardName = nullptr;
    platform::Text* cardRankText = nullptr;
    platform::Text* cardElementText = nullptr;
    platform::Text* attackText = nullptr;
    platform::Text* guardText = nullptr;
    platform::Text* healText = nullptr;
    platform::Text* coolTimeText = nullptr;
};
CardDetails BuildCardDetails(platform::Node& parent, platform::Vec2 pictureAt);
void ShowCardDetails(CardDetails& details, const content::BattleCard& card, const std::string& elementText);
// The names of a card's crystals in two columns, coloured by element.
void ShowCrystalNames(platform::Node& area, const std::vector<int>& optionList);

// The result window of the shops ("levelUpPanel"): a character's remark and a one-line result.
struct ResultWindow {
    platform::Node* window = nullptr;
    platform::Text* comment = nullptr;
    platform::Text* infoText = nullptr;
    void Show(const std::string& remark, const std::string& result) const;
};
ResultWindow BuildResultWindow(platform::Node& root);

// The four fragment counters with their icons, in the order fire, water, earth, wind.
std::array<platform::Text*, 4> BuildFragmentCounters(platform::Node& parent, const std::string& name,
                                                     platform::Vec2 position);
void ShowFragments(const std::array<platform::Text*, 4>& counters);

// The profile's lists come from the save file and may be shorter than the tables: a missing
// entry reads as `fallback`, and writing one grows the list with `fill`.
int ListValue(const std::vector<int>& list, int index, int fallback);
int* ListEntry(std::vector<int>& list, int index, int fill);

// The run's fragment counters in the order fire, water, earth, wind.
std::array<int*, 4> Fragments(state::PlayerData& run);

// Places the children of `area` in rows of `columns` cells from its top left.
void PlaceInGrid(platform::Node& area, int columns, platform::Vec2 cell);

}  // namespace base::ui
