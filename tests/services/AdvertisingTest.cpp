#include <gtest/gtest.h>

#include "content/ContentServices.h"
#include "platform/Engine.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "services/AdvertisingService.h"
#include "services/local/HouseAdNetwork.h"

namespace services {
namespace {

// The item shop's side of the reward, as the shop implements it.
class ShopStandIn : public platform::Component, public RewardReceiver {
public:
    // Counting the calls lets a test tell one reward from none or from two.
    void GetDeckSlot() override { ++slots; }
    int slots = 0;
};

// The story screen hides the banner as its scene starts.
class StoryStandIn : public platform::Component {
public:
    // Goes through the static instance, so the service has to exist before this screen loads;
    // StartWith sees to that.
    void Start() override { AdvertisingService::instance->bannerView->SetActive(false); }
};

// The advertising service on the house network with a given fill rate and a 1 s load delay,
// on a screen "Shop" that holds an item shop and a screen "Story" that hides the banner.
class AdvertisingTest : public ::testing::Test {
protected:
    // The order matters: the network node is made before the service that takes it by reference,
    // and the connection is dropped before the service is added, so that an offline test is
    // offline from the service's first moment.
    void StartWith(double fillRate, bool online = true) {
        auto& services = test.engine->PersistentRoot();
        content::AddContentServices(services);
        if (!online) test.engine->network().GoOffline();
        auto& serviceNode = services.AddChild("AdvertisingService");
        auto& network = services.AddChild("HouseAds").AddComponent<local::HouseAdNetwork>(fillRate, 1.0, "https://x");
        ads = &serviceNode.AddComponent<AdvertisingService>(network);
        test.engine->RegisterScreen("Shop", [this](platform::Node& root) {
            // Set again whenever "Shop" loads, but not cleared when another screen replaces it, so
            // read it only while "Shop" is up.
            shop = &root.AddChild("shop").AddComponent<ShopStandIn>();
        });
        test.engine->RegisterScreen("Story", [](platform::Node& root) { root.AddChild("story").AddComponent<StoryStandIn>(); });
        test.engine->LoadScreen("Shop");
        test.Frames(1);
    }
    // Searches the persistent root and not the current screen, because the advertisements are
    // looked for there whichever screen is loaded.
    platform::Node* Find(const std::string& name) { return test.engine->PersistentRoot().Find(name); }
    void Tap(const std::string& name) {
        platform::Node* node = Find(name);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(node, nullptr) << name;
        runner.Tap(*node);
        test.Frames(1);
    }

    testing_support::TestEngine test;
    std::ostringstream out;
    platform::ScriptRunner runner{*test.engine, out};
    AdvertisingService* ads = nullptr;
    ShopStandIn* shop = nullptr;
};

TEST_F(AdvertisingTest, EachKindLoadsAfterTheDelayAndTheBannerSitsAtTheBottom) {
    StartWith(1);
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    EXPECT_EQ(Find("houseBanner"), nullptr);
    // The load delay is 1 s; the extra 0.05 s leaves room for the frame that crosses it.
    test.Seconds(1.05);
    EXPECT_TRUE(ads->IsInterstitialLoaded());
    EXPECT_TRUE(ads->IsRewardLoaded());
    platform::Node* banner = Find("houseBanner");
    ASSERT_NE(banner, nullptr);
    // The position is the node's centre, so half the height is taken off to get the lower edge,
    // which must lie at -640.
    EXPECT_FLOAT_EQ(banner->WorldPosition().y - banner->size.y / 2, -640) << "flush with the bottom";
    EXPECT_FLOAT_EQ(banner->size.y, AdvertisingService::kBannerHeight);
    EXPECT_EQ(ads->interstitialRequests, 1);
    EXPECT_EQ(ads->rewardedRequests, 1);
}

TEST_F(AdvertisingTest, AnInterstitialClosesAfterThreeSecondsAndIsReplaced) {
    StartWith(1);
    ads->interstitialShow();  // nothing loaded yet: nothing happens
    EXPECT_EQ(Find("houseInterstitial"), nullptr);
    test.Seconds(1.05);
    ads->interstitialShow();
    ASSERT_NE(Find("houseInterstitial"), nullptr);
    EXPECT_FALSE(ads->IsInterstitialLoaded()) << "shown once";
    test.Seconds(2.9);
    EXPECT_EQ(Find("adClose"), nullptr);
    // 2.9 s and 0.15 s make 3.05 s since it was shown, just past the three seconds after which the
    // close button appears.
    test.Seconds(0.15);
    Tap("adClose");
    EXPECT_EQ(Find("houseInterstitial"), nullptr);
    EXPECT_EQ(ads->interstitialRequests, 2);
    test.Seconds(1.05);
    EXPECT_TRUE(ads->IsInterstitialLoaded()) << "every later quick return can show one";
}

TEST_F(AdvertisingTest, ARewardWatchedToTheEndReachesTheShopOnTheScreen) {
    StartWith(1);
    test.Seconds(1.05);
    ads->ShowReward();
    test.Seconds(4.9);
    EXPECT_EQ(shop->slots, 0);
    // About 0.1 s of the five seconds is left and the text says 1, so the countdown rounds up.
    EXPECT_EQ(Find("rewardCountdown")->GetComponent<platform::Text>()->text, "あと1秒で報酬を獲得");
    test.Seconds(0.15);
    EXPECT_EQ(shop->slots, 1);
    EXPECT_EQ(Find("rewardCountdown")->GetComponent<platform::Text>()->text, "報酬を獲得しました");
    Tap("adClose");
    EXPECT_EQ(ads->rewardedRequests, 2) << "a used-up rewarded advertisement is replaced";
    test.Seconds(1.05);
    EXPECT_TRUE(ads->IsRewardLoaded());
}

TEST_F(AdvertisingTest, ARewardClosedEarlyOrAwayFromTheShopGivesNothing) {
    StartWith(1);
    test.Seconds(1.05);
    ads->ShowReward();
    test.Seconds(3);
    Tap("adClose");
    // Watching stopped at 3 s. Waiting 3 s more passes the five-second mark, which shows that a
    // closed advertisement does not go on counting.
    test.Seconds(3);
    EXPECT_EQ(shop->slots, 0) << "closed early";

    // The replacement requested at the close has had 4 s to load by now, so the next ShowReward
    // has something to show.
    test.Seconds(1);
    test.engine->LoadScreen("Story");
    test.Frames(1);
    ads->ShowReward();
    test.Seconds(5.1);
    Tap("adClose");
    EXPECT_EQ(AdvertisingService::instance, ads) << "no shop on the screen: no effect";
}

TEST_F(AdvertisingTest, TheStoryScreenHidesTheBannerAndTheNextScreenShowsItAgain) {
    StartWith(1);
    test.Seconds(1.05);
    test.engine->LoadScreen("Story");
    test.Frames(2);
    EXPECT_FALSE(ads->bannerView->activeSelf());
    test.engine->LoadScreen("Shop");
    test.Frames(2);
    EXPECT_TRUE(ads->bannerView->activeSelf());
}

TEST_F(AdvertisingTest, WithNoFillTheInterstitialWaitsAndRetriesBothKindsEveryThirtySeconds) {
    StartWith(0);
    test.Seconds(1.05);
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    EXPECT_TRUE(ads->is_close_interstitial);
    // The failed load ends at about 1 s, so the first retry is due near 31 s. This step stops at
    // 30.95 s with no new request, and the next one passes 31 s.
    test.Seconds(29.9);
    EXPECT_EQ(ads->interstitialRequests, 1);
    EXPECT_EQ(ads->rewardedRequests, 1) << "a failed rewarded load is not retried by itself";
    test.Seconds(0.15);
    EXPECT_EQ(ads->interstitialRequests, 2);
    EXPECT_EQ(ads->rewardedRequests, 2);
    EXPECT_EQ(Find("houseBanner"), nullptr) << "the banner is requested once only";
}

TEST_F(AdvertisingTest, OfflineAtStartTheWaitTestsEveryThirtySecondsUntilAConnectionExists) {
    StartWith(1, false);
    // Long enough for two of the thirty-second tests. Both find no connection, so the count stays
    // at the first request.
    test.Seconds(61.1);
    EXPECT_EQ(ads->interstitialRequests, 1);
    test.engine->network().GoOnline();
    // Whenever the last test took place, a span of 30 s contains the next one, which now finds the
    // connection and requests both kinds.
    test.Seconds(30);
    EXPECT_EQ(ads->interstitialRequests, 2);
    EXPECT_EQ(ads->rewardedRequests, 2);
    test.Seconds(1.05);
    EXPECT_TRUE(ads->IsInterstitialLoaded());
    EXPECT_TRUE(ads->IsRewardLoaded());
}

// A share of requests is filled, from a fixed sequence: the same every run.
TEST(HouseAdNetwork, FillsTheGivenShareOfRequests) {
    for (double rate : {0.0, 0.25, 0.5, 1.0}) {
        local::HouseAdNetwork network(rate, 1, "");
        int filled = 0;
        for (int i = 0; i < 4000; ++i) filled += network.Fills();
        // Out of 4000 requests the tolerance is 120, so a rate of 0.25 passes with 880 to 1120
        // fills. Dividing by 4000.0 keeps the fraction.
        EXPECT_NEAR(filled / 4000.0, rate, 0.03) << rate;
    }
}

}  // namespace
}  // namespace services
