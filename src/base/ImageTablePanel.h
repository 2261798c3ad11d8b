#pragma once

#include "base/BaseUi.h"
#include "platform/Component.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace base {

class ImageInfoPanel;
class PagedList;

// A tile of the encyclopedia: the monster it opens (0 on a silhouette, which cannot be opened).
class ImageTableObj : public platform::Component {
public:
    int cardID = 0;
};

// The encyclopedia: every monster of the table but the first, dark until captured, marked
// once offered, under the capture rate. It only reads the profile.
class ImageTablePanel : public platform::Component {
public:
    void OnEnable() override;
    void LoadCardList();
    // Opens the page of a captured monster; refused for one never captured.
    bool ImageInfoOn(int id);
    void ClosePanel();

    platform::Node* container = nullptr;
    PagedList* imageTableArea = nullptr;
    platform::Text* captureNumText = nullptr;
    ImageInfoPanel* imageInfoPanel = nullptr;
};

// The page of one captured monster: picture, name, rank, element, description, the crystals
// it starts with, and how often it was offered.
class ImageInfoPanel : public platform::Component {
public:
    void ShowInfoPanel();
    void ClosePanel();

    int id = 0;
    platform::Node* container = nullptr;
    ui::CardDetails details;
    platform::Text* offerText = nullptr;
    platform::Text* infoText = nullptr;
    platform::Node* optionArea = nullptr;
};

// The panel "imageTablePanel" and its page "imageInfoPanel", hidden until the menu opens them.
ImageTablePanel& BuildImageTablePanel(platform::Node& root);

}  // namespace base
