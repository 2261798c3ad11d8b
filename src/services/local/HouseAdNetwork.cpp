/*
 * Plays the three kinds of advertisement with scene nodes and timers. The network creates HouseAd
 * objects and supplies their shared settings, fill draws and picture order. LoadAd leads to Answer
 * after a delay, and Answer either marks the advertisement loaded or raises a failure. Show then
 * builds the full screen and starts the close delay or the reward countdown, and Close ends it.
 * The timers belong to the network and can outlast an advertisement, so each checks `alive` before
 * it touches one.
 */
#include "services/local/HouseAdNetwork.h"

#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "ui/Kit.h"

namespace services::local {

namespace {

using platform::Color;
using platform::Node;

// What a house advertisement shows: a dungeon, one of its monsters and a line about them
// (one line on the banner, broken after its comma on a full screen).
struct Creative {
    // Completes the picture path "Map/" on a full screen.
    const char* dungeon;
    // Completes the path "MonsterCard/", as in "MonsterCard/14".
    int monster;
    const char* line;
};
constexpr Creative kCreatives[] = {
    {"Sougen", 3, "世界樹の草原で、新しい仲間を捕まえよう"},
    {"Shinrin", 14, "深い森の奥で、まだ見ぬモンスターが待っている"},
    {"Yukiyama", 41, "雪山の結晶で、カードをもっと強くしよう"},
    {"Sabaku", 27, "砂漠に眠る宝を探しに出かけよう"},
};
constexpr int kCreativeCount = sizeof kCreatives / sizeof kCreatives[0];

enum class Kind { Banner, Interstitial, Rewarded };

class HouseAd : public Advertisement {
public:
    // The counter is shared by all kinds of advertisement, so successive ones differ whatever
    // their kind; the fifth gets count 4, and 4 % 4 starts the list again.
    HouseAd(HouseAdNetwork& network, Kind kind, Node* bannerView)
        : network(network), kind(kind), bannerView(bannerView), creative(kCreatives[network.NextCreative() % kCreativeCount]) {}
    ~HouseAd() override {
        // Replacing an advertisement that is still open takes its screen away too. A banner's
        // strip is left to its parent, bannerView.
        if (Node* open = view.get(); open && kind != Kind::Banner) open->Destroy();
    }

    void LoadAd(const AdRequest&) override {
        // The callback holds only a weak reference, which expires with this object, and tests it
        // before using `this`.
        std::weak_ptr<bool> weak = alive;
        network.Invoke([this, weak] {
            if (!weak.expired()) Answer();
        }, network.LoadDelay());
    }
    bool IsLoaded() const override { return loaded; }

    void Show() override {
        if (!loaded || kind == Kind::Banner) {
            Raise(events.OnAdFailedToShow, "The advertisement is not ready");
            return;
        }
        // Cleared before any event goes out, so a second Show is refused, and the service finds
        // the advertisement used up when it closes.
        loaded = false;  // shown once
        BuildFullScreen();
        Raise(events.OnAdOpening);
        if (kind == Kind::Interstitial) After(HouseAdNetwork::kInterstitialCloseDelay, [this] { ShowClose(); });
        else Countdown(static_cast<int>(HouseAdNetwork::kRewardCountdown));
    }

private:
    // A handler may replace this very advertisement, so it is called from a copy, last.
    template <class... Args>
    static void Raise(const std::function<void(Args...)>& handler, Args... args) {
        if (auto copy = handler) copy(args...);
    }
    // Needed for plain literals: the template would deduce its argument type as std::string from
    // the handler but const char* from the text, and fail to compile.
    static void Raise(const std::function<void(const std::string&)>& handler, const char* reason) {
        if (auto copy = handler) copy(reason);
    }

    void After(float seconds, std::function<void()> op) {
        std::weak_ptr<bool> weak = alive;
        network.Invoke([weak, op = std::move(op)] {
            if (!weak.expired()) op();
        }, seconds);
    }

    void Answer() {
        // Being offline is tested first, so such a request uses up no draw of the fill sequence.
        if (!network.engine().network().IsOnline()) return Raise(events.OnAdFailedToLoad, "Network error");
        if (!network.Fills()) return Raise(events.OnAdFailedToLoad, "No fill");
        loaded = true;
        if (kind == Kind::Banner) BuildBanner();
        Raise(events.OnAdLoaded);
    }

    void BuildBanner() {
        Node& strip = ui::AddPanel(*bannerView, "houseBanner", {0, 0}, bannerView->size, Color{0.1f, 0.13f, 0.22f, 1});
        strip.AddComponent<platform::Button>([this] { network.engine().OpenURL(network.StorePageUrl()); });
        // With a strip of 720 by 100, the picture is 90 square and centred at x -300, and the line
        // spans -240 to 340.
        const float w = bannerView->size.x, h = bannerView->size.y;
        ui::AddPanel(strip, "picture", {-w / 2 + h / 2 + 10, 0}, {h - 10, h - 10}, Color::White(),
                 "MonsterCard/" + std::to_string(creative.monster));
        ui::AddText(strip, "line", creative.line, {h / 2, 0}, {w - h - 40, h - 12}, 28, platform::TextAlign::Left,
                Color::White());
        ui::AddText(strip, "adTag", "広告", {w / 2 - 34, h / 2 - 14}, {60, 24}, 18, platform::TextAlign::Center,
                Color{1, 1, 1, 0.8f});
        view = strip.Ref();
    }

    void BuildFullScreen() {
        Node& root = network.node();
        Node& screen = ui::AddPanel(root, kind == Kind::Interstitial ? "houseInterstitial" : "houseRewarded", {0, 0},
                                {720, 1280}, Color::White(), std::string("Map/") + creative.dungeon);
        ui::AddPanel(screen, "picture", {0, 140}, {440, 440}, Color::White(), "MonsterCard/" + std::to_string(creative.monster));
        auto& band = ui::AddPanel(screen, "band", {0, -300}, {720, 200}, Color{0, 0, 0, 0.6f});
        std::string line = creative.line;
        // The comma takes several bytes in UTF-8, so the break goes in after its full size, not
        // one byte on. A line without a comma stays whole.
        if (auto comma = line.find("、"); comma != std::string::npos) line.insert(comma + std::string("、").size(), "\n");
        ui::AddText(band, "line", line, {0, 0}, {660, 180}, 40, platform::TextAlign::Center, Color::White());
        ui::AddText(screen, "adTag", "広告", {-300, 590}, {90, 44}, 28, platform::TextAlign::Center, Color::White());
        // Must be set before ShowClose, which finds the screen through it.
        view = screen.Ref();
        if (kind == Kind::Rewarded) {
            ui::AddText(screen, "rewardCountdown", "", {0, -500}, {660, 60}, 34, platform::TextAlign::Center, Color::White());
            ShowClose();  // a rewarded advertisement may be left early, without its reward
        }
    }

    void ShowClose() {
        // Does nothing once the screen is gone, and adds no second button if one is there.
        if (Node* screen = view.get(); screen && !screen->FindChild("adClose"))
            ui::AddButton(*screen, "adClose", "閉じる", {250, 580}, {180, 76}, [this] { Close(); }, 32);
    }

    // Shows 5 at once, then one less each second; the reward is raised at 0, five seconds after
    // Show. Closing earlier empties `view`, so the next step returns without a reward.
    void Countdown(int secondsLeft) {
        Node* screen = view.get();
        if (!screen) return;
        auto* text = screen->FindChild("rewardCountdown")->GetComponent<platform::Text>();
        if (secondsLeft > 0) {
            text->text = "あと" + std::to_string(secondsLeft) + "秒で報酬を獲得";
            After(1, [this, secondsLeft] { Countdown(secondsLeft - 1); });
            return;
        }
        text->text = "報酬を獲得しました";
        Raise(events.OnUserEarnedReward);
    }

    // The view goes, then the service hears of it (and may replace this advertisement).
    void Close() {
        if (Node* screen = view.get()) screen->Destroy();
        view = {};
        Raise(events.OnAdClosed);
    }

    HouseAdNetwork& network;
    Kind kind;
    Node* bannerView;
    Creative creative;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // answers after a destroy are dropped
    bool loaded = false;
    platform::NodeRef view;
};

}  // namespace

// Advances a 32-bit xorshift state, which never becomes zero from a nonzero start. Dividing by
// 2^32 gives a share above 0 and below 1, so a fillRate of 1 fills each request and 0 fills none;
// a state of 0x80000000 gives 0.5 and fills only at rates above that.
bool HouseAdNetwork::Fills() {
    draws ^= draws << 13;
    draws ^= draws >> 17;
    draws ^= draws << 5;
    return static_cast<double>(draws) / 4294967296.0 < fillRate;
}

// The unit id plays no part here; the kind alone decides how the advertisement behaves. `view`
// must outlive the banner, which keeps a pointer to it.
std::unique_ptr<Advertisement> HouseAdNetwork::CreateBanner(const std::string&, platform::Node& view) {
    return std::make_unique<HouseAd>(*this, Kind::Banner, &view);
}

std::unique_ptr<Advertisement> HouseAdNetwork::CreateInterstitial(const std::string&) {
    return std::make_unique<HouseAd>(*this, Kind::Interstitial, nullptr);
}

std::unique_ptr<Advertisement> HouseAdNetwork::CreateRewarded(const std::string&) {
    return std::make_unique<HouseAd>(*this, Kind::Rewarded, nullptr);
}

}  // namespace services::local
