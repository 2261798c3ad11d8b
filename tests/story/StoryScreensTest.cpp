/*
 * Plays the opening, the story screen, the ending and the closing screen on a simulated clock and
 * checks what stands on screen at chosen moments. Tests reach a screen by tapping buttons or by
 * setting the run's event key and loading it, then read the live components or the engine's
 * automation state. Timed tests note a start time and advance to absolute offsets from it, looking
 * one frame before a step is due and again when it is due. The ending tests share a helper that
 * brings the credit sequence to its start, and a variant that then stops it so single operations
 * can be called by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "content/GameSettings.h"
#include "story/EndingManager.h"
#include "story/EndingText.h"
#include "story/EventManager.h"
#include "story/NarationDatabase.h"
#include "story/NarationText.h"
#include "story/SelfScript.h"
#include "story/SenarioLoader.h"
#include "services/AdvertisingService.h"
#include "title/GameTestSupport.h"

namespace story {
namespace {

using title::test::GameFixture;

// The length of one step of Frames. Stopping this much before a due time shows that a step does
// not come early.
constexpr double kFrame = 1.0 / 60;

// The finders look at the screen open at the moment of the call, so a reference taken before a
// screen change must be fetched again after it.
class StoryScreensTest : public ::testing::Test, protected GameFixture {
protected:
    template <class T>
    T& Find() {
        // The result is dereferenced unchecked: call this only while the open screen holds such a
        // component.
        return *test.engine->ScreenRoot().GetComponentInChildren<T>(true);
    }
    SenarioLoader& opening() { return Find<SenarioLoader>(); }
    EventManager& event() { return Find<EventManager>(); }

    // The narration on screen, or "" when none is.
    std::string OpeningLine() {
        // The handle gives null once the line has gone, so it is asked anew on each call instead
        // of being kept.
        auto* line = opening().nowText.get();
        return line ? line->GetComponent<platform::Text>()->text : "";
    }

    // Every credit entry on screen, oldest first.
    std::vector<platform::Node*> Entries() {
        std::vector<platform::Node*> entries;
        // Other children of the panel are passed over by name. The order is that of the child
        // list, so back() is the newest entry.
        for (const auto& child : event().panel->children())
            if (child->name == "rollObj") entries.push_back(child.get());
        return entries;
    }

    // Replaces the lines in the shared database, so it has to run before NewGame is tapped, which
    // shows the first line at once.
    void UseOpeningChapter(std::vector<std::string> lines) {
        auto& chapter = NarationDatabase::instanceNDB->naration.at(0).chapter;
        chapter.clear();
        for (auto& line : lines) chapter.push_back({std::move(line)});
    }

    // Reads the scene on screen to its end, if one plays, running every operation in it.
    void FinishScene() {
        auto* dialogue = test.engine->ScreenRoot().GetComponentInChildren<platform::DialogueRunner>(true);
        if (dialogue && dialogue->IsDialogueRunning()) dialogue->Skip();
        // A scene's last operation may ask for another screen; the extra frame lets that change
        // happen before the caller looks.
        test.Frames(1);
    }

    // The run of a party that has just captured the last monster, on the story screen once
    // the scene of the capture has been read: the ending has begun. Returns when it began.
    double OpenTheEnding() {
        // The key goes in after the new run is set up and before the load, because the story
        // screen picks its scene by it.
        playerData().NewGameData();
        gameData().profile.monsterCount.at(81) = 0;
        playerData().eventKey = "エンディング";
        Load("Event");
        FinishScene();
        const auto startedAt = test.engine->automation().State()["Event"]["endingStartedAt"];
        // ASSERT macros need a void function, so a missing time is recorded as a failure and 0 is
        // returned instead of letting the conversion throw.
        EXPECT_TRUE(startedAt.is_number());
        return startedAt.is_number() ? startedAt.get<double>() : 0;
    }

    // The story screen with nothing running on it.
    EventManager& QuietStoryScreen() {
        OpenTheEnding();
        // With the ending's timetable stopped, later changes to the background, credits and
        // pictures come from the test's own calls.
        event().StopAllSequences();
        return event();
    }
};

TEST_F(StoryScreensTest, OpeningAdvancesLineByLineThenTheTitleHandsOverToTheStoryScreen) {
    UseOpeningChapter({"一", "二", "三"});
    Tap("NewGame");
    ASSERT_EQ(Screen(), "Opening");
    EXPECT_EQ(OpeningLine(), "一");
    Tap("narationPanel");
    EXPECT_EQ(OpeningLine(), "二");
    Tap("narationPanel");
    EXPECT_EQ(OpeningLine(), "三");
    EXPECT_TRUE(Node("skipButton").activeSelf());

    // One advance past the last line starts the title instead of a fourth line.
    opening().CreateText();
    const double titleAt = test.engine->Time();
    test.Frames(1);
    EXPECT_EQ(OpeningLine(), "");
    EXPECT_FALSE(Node("skipButton").activeSelf());
    EXPECT_EQ(opening().anim->CurrentClip(), "TitleOn");

    // The hand-over counts from the title, not from later advances.
    test.Seconds(4);
    opening().CreateText();
    // The wait is worked out from the clock: 4 s and one frame have passed, so this stops at 7.98
    // s after the title, a frame short of the change.
    test.Seconds(titleAt + 8 - kFrame - test.engine->Time());
    EXPECT_EQ(Screen(), "Opening");
    test.Frames(1);
    EXPECT_EQ(Screen(), "Event");
    EXPECT_EQ(playerData().eventKey, "目覚め");
}

TEST_F(StoryScreensTest, AnEmptyOpeningChapterGoesStraightToTheTitle) {
    UseOpeningChapter({});
    Tap("NewGame");
    EXPECT_EQ(OpeningLine(), "");
    EXPECT_FALSE(Node("skipButton").activeSelf());
    EXPECT_EQ(opening().anim->CurrentClip(), "TitleOn");
}

TEST_F(StoryScreensTest, NarrationLinesAndTheOpeningPictureFadeInAFrameAtATime) {
    Tap("NewGame");
    auto* line = opening().nowText.get()->GetComponent<NarationText>();
    const float before = line->Alpha();
    test.Frames(10);
    // Ten frames must add exactly ten fade steps; comparing with the alpha read beforehand leaves
    // out whatever the tap's own frames added.
    EXPECT_NEAR(line->Alpha() - before, 10 * NarationText::kFadeStep, 1e-4);
    test.Frames(60);
    EXPECT_FLOAT_EQ(opening().nowText.get()->GetComponent<platform::Text>()->color.a, 1);
    EXPECT_FLOAT_EQ(opening().backGround->color.a, 1);
}

// Skipping the narration must leave the run exactly as reading it to the end does.
TEST_F(StoryScreensTest, SkippingTheOpeningArrivesInTheSameState) {
    auto play = [this](bool skip) {
        Tap("NewGame");
        if (skip) {
            Tap("narationPanel");
            Tap("skipButton");
            EXPECT_EQ(OpeningLine(), "");
            EXPECT_EQ(Node("panel").ChildCount(), 0u);  // the line read when skipping has gone
        } else {
            // One tap more than there are lines. With three lines, two taps show the second and
            // third, the next goes past the end and the last comes after the title has begun,
            // where it must change nothing.
            for (std::size_t i = 0; i <= NarationDatabase::instanceNDB->naration[0].chapter.size(); ++i)
                Tap("narationPanel");
        }
        // The hand-over comes 8 s after the title; the extra tenth of a second carries the clock
        // safely past it.
        test.Seconds(8.1);
        FinishScene();
        test.Frames(1);
        EXPECT_EQ(Screen(), "Field");
        // The state is copied before the title is loaded, so that going back for the second play
        // cannot affect the comparison.
        auto state = test.engine->automation().State();
        Load("Title");
        return state["PlayerData"];
    };
    const auto skipped = play(true);
    EXPECT_EQ(skipped, play(false));
    // Two equal but empty states would pass the comparison; a known value shows that the run was
    // really there.
    EXPECT_EQ(skipped["level"], 5);
}

TEST_F(StoryScreensTest, TheFirstSceneSendsTheNewPartyToTheFirstFloor) {
    Tap("NewGame");
    // A position unlike the expected 2, 0 is set first, so the check passes only if the position
    // is written on the way to the field.
    playerData().playerPosX = 4;
    playerData().playerPosY = 7;
    Tap("skipButton");
    test.Seconds(8.1);
    FinishScene();
    test.Frames(1);
    EXPECT_EQ(Screen(), "Field");
    EXPECT_EQ(playerData().dungeonName, "First");
    EXPECT_EQ(playerData().dungeonFloor, 1);
    EXPECT_EQ(playerData().playerPosX, 2);
    EXPECT_EQ(playerData().playerPosY, 0);
}

// A key the story screen has no scene for must not leave the player before a still picture.
TEST_F(StoryScreensTest, AKeyWithoutASceneGoesBackToTheBaseCamp) {
    playerData().NewGameData();
    playerData().eventKey = "存在しない場面";
    Load("Event");
    test.Frames(1);
    EXPECT_EQ(Screen(), "Menu");
    EXPECT_EQ(playerData().eventKey, "");
}

TEST_F(StoryScreensTest, StoryScreenOperationsOnPicturesBackgroundsAndCredits) {
    auto& e = QuietStoryScreen();
    for (auto* chara : e.charaObj) chara->node().SetActive(false);
    // One digit for each picture in charaObj order: after ShowThird, "00110" means that the third
    // and fourth are visible.
    auto shown = [&e] {
        std::string pictures;
        for (auto* chara : e.charaObj) pictures += chara->node().activeSelf() ? '1' : '0';
        return pictures;
    };
    EXPECT_EQ(shown(), "00000");
    e.ShowThird();
    EXPECT_EQ(shown(), "00110");
    e.ShowFirst();
    e.ShowSecond();
    e.ShowForce();
    EXPECT_EQ(shown(), "11111");

    e.ShowBackGround();
    EXPECT_FLOAT_EQ(e.backgroundImage->color.a, 1);

    e.CreateBG();
    test.Seconds(4);
    auto& picture = *e.bgCanvas->children().front();
    // What the player sees is the node's alpha times the image's, so the product is checked rather
    // than either factor.
    EXPECT_NEAR(picture.alpha * picture.GetComponent<platform::Image>()->color.a, 1, 1e-4);
    // Eight calls in all with the one above. The count stops at 7, pictures 0 to 6, and the eighth
    // call adds nothing.
    for (int i = 1; i < 8; ++i) e.CreateBG();
    EXPECT_EQ(e.bgCount, 7);
    EXPECT_EQ(e.bgCanvas->children().size(), 7u);
    EXPECT_EQ(e.bgCanvas->children().back()->GetComponent<platform::Image>()->sprite, "Ending/6");

    const int last = static_cast<int>(e.credits.size()) - 1;
    e.NameSet(last);
    // An index past either end is ignored, so the texts of the last valid entry must still be
    // there.
    e.NameSet(last + 1);
    e.NameSet(-1);
    EXPECT_EQ(e.subText, "Libraries & Tools");
    EXPECT_EQ(e.nameText, e.credits.at(static_cast<std::size_t>(last)).names);
    // The new entry takes the texts set by NameSet: the heading goes in its own Text, the names in
    // its child's.
    e.RollCreateText();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0]->GetComponent<platform::Text>()->text, "Libraries & Tools");
    EXPECT_EQ(Entries()[0]->FindChild("Text")->GetComponent<platform::Text>()->text,
              e.credits.at(static_cast<std::size_t>(last)).names);
}

TEST_F(StoryScreensTest, FadeInBackgroundTakesTwentyStepsOfATenthOfASecond) {
    auto& e = QuietStoryScreen();
    e.FadeInBackground();
    // The first step of 0.05 happens in the call itself, so the other nineteen end 1.9 s later, at
    // 20 * 0.05 = 1.
    EXPECT_NEAR(e.backgroundImage->color.a, 0.05f, 1e-4);
    test.Seconds(0.1);
    EXPECT_NEAR(e.backgroundImage->color.a, 0.10f, 1e-4);
    test.Seconds(1.8);
    EXPECT_NEAR(e.backgroundImage->color.a, 1.0f, 1e-4);
    // Two more step times pass after this; a sequence still running would overwrite the 0.5.
    e.backgroundImage->color.a = 0.5f;
    test.Seconds(0.2);
    EXPECT_FLOAT_EQ(e.backgroundImage->color.a, 0.5f);  // the sequence has ended
}

// The whole chain from FadeOutBackground, checked on the frame each step is due: the fade,
// ten lines at 5 s, the credit roll of every entry 12 s apart from 61 s, and the epilogue 20 s
// after the last entry.
TEST_F(StoryScreensTest, TheEndingRunsOnItsTimetable) {
    const double start = OpenTheEnding();
    auto& e = event();
    // Goes to a time counted from the start of the ending, so that rounding in one wait does not
    // add up over the following ones.
    auto until = [&](double at) { test.Seconds(start + at - test.engine->Time()); };
    auto lineText = [&e] {
        auto* line = e.nowText.get();
        return line ? line->GetComponent<platform::Text>()->text : "";
    };

    until(0.05);
    EXPECT_NEAR(e.backgroundImage->color.a, 0.95f, 1e-4);
    until(1.9);
    EXPECT_NEAR(e.charaObj[3]->color.a, 0, 1e-4);
    EXPECT_EQ(lineText(), "");
    for (int i = 0; i < 10; ++i) {
        // Lines are due at 3, 8, 13 s and so on up to 48 s. A frame earlier the previous line, or
        // none, is still showing.
        until(3 + 5 * i - kFrame);
        EXPECT_NE(lineText(), e.serifText.at(i)) << "line " << i << " early";
        until(3 + 5 * i);
        EXPECT_EQ(lineText(), e.serifText.at(i)) << "line " << i;
        EXPECT_EQ(e.createCount, i);
    }
    until(53);
    EXPECT_EQ(lineText(), "");
    EXPECT_EQ(e.createCount, 10);

    const int entries = static_cast<int>(e.credits.size());
    // Asserted because the times below depend on it: a different number of entries moves the
    // epilogue.
    ASSERT_EQ(entries, 18);
    for (int i = 0; i < entries; ++i) {
        until(61 + 12 * i - kFrame);
        EXPECT_EQ(e.subText, i == 0 ? "" : e.credits.at(i - 1).heading);
        until(61 + 12 * i);
        EXPECT_EQ(e.subText, e.credits.at(i).heading) << "entry " << i;
        EXPECT_EQ(Entries().back()->GetComponent<platform::Text>()->text, e.credits.at(i).heading);
    }

    // The last entry keeps its full 12 s before the 20 s begin. With 18 entries it appears at 265
    // s and the epilogue comes at 61 + 216 + 20 = 297 s.
    const double epilogue = 61 + 12.0 * entries + 20;
    until(epilogue - kFrame);
    EXPECT_EQ(e.bgCount, 7);  // one picture every 32 s of the roll
    EXPECT_TRUE(test.engine->automation().State()["Event"]["rolling"].get<bool>());
    EXPECT_EQ(Screen(), "Event");
    until(epilogue);
    FinishScene();  // the epilogue
    EXPECT_EQ(Screen(), "End");
}

TEST_F(StoryScreensTest, CreditEntriesScrollTwelveSecondsAndThreeHundredUnitsApart) {
    auto& e = QuietStoryScreen();
    e.NameSet(0);
    e.RollCreateText();
    platform::Node* first = Entries()[0];
    const float startY = first->position.y;
    auto& scroll = *first->GetComponent<EndingText>();
    EXPECT_FLOAT_EQ(scroll.y, 0);
    test.Seconds(12);
    e.NameSet(1);
    e.RollCreateText();
    test.Frames(1);
    // Twelve seconds at 25 units a second make 300. The tolerance is a little more than one frame
    // of scrolling, 25 / 60 = 0.42 units.
    EXPECT_NEAR(Entries()[0]->position.y - Entries()[1]->position.y, 300, 0.5f);

    // Created at y = 0, gone once past 1420: 56.8 s.
    test.Seconds(56.7 - 12 - kFrame);
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_NEAR(first->position.y - startY, 56.7f * 25, 1);
    test.Seconds(0.15);
    ASSERT_EQ(Entries().size(), 1u);
}

// Holding the screen plays the roll at double speed, but every entry is still shown.
TEST_F(StoryScreensTest, HoldingTheScreenFastForwardsTheCreditRollWithoutCuttingIt) {
    const double start = OpenTheEnding();
    auto& e = event();
    test.Seconds(start + 61 - test.engine->Time());
    ASSERT_EQ(e.subText, e.credits.at(0).heading);
    auto rolling = [this] { return test.engine->automation().State()["Event"]["rolling"].get<bool>(); };

    // The held speed is read once a frame, so each step may come one frame after it is due.
    test.engine->input().PointerDown({0, 0});
    const double held = test.engine->Time();
    const int entries = static_cast<int>(e.credits.size());
    for (int i = 1; i < entries; ++i) {
        // At double speed the 12 s between entries become 6 s, counted from the moment of the
        // press.
        test.Seconds(held + 6 * i - kFrame - test.engine->Time());
        EXPECT_EQ(e.nameText, e.credits.at(i - 1).names) << "entry " << i << " early";
        // Two frames from one before the due time end one frame after it, which is the lateness
        // allowed.
        test.Frames(2);
        EXPECT_EQ(e.subText, e.credits.at(i).heading) << "entry " << i;
        EXPECT_EQ(e.nameText, e.credits.at(i).names) << "entry " << i;
    }
    // The rest of the roll also runs at double speed: (18 * 12 + 20) / 2 = 118 s after the press.
    test.Seconds(held + (entries * 12 + 20) / 2.0 - kFrame - test.engine->Time());
    EXPECT_TRUE(rolling());
    test.Frames(2);
    test.engine->input().PointerUp({0, 0});
    FinishScene();  // the epilogue
    EXPECT_EQ(Screen(), "End");
}

// The banner is hidden on the story screen and comes back on the next.
TEST_F(StoryScreensTest, TheAdvertisingBannerIsHiddenOnTheStoryScreenOnly) {
    // Read from the automation state on each call, so the same check works whichever screen is
    // open.
    auto bannerShown = [this] { return test.engine->automation().State()["AdvertisingService"]["bannerShown"]; };
    EXPECT_EQ(bannerShown(), true);
    QuietStoryScreen();
    EXPECT_EQ(bannerShown(), false);
    event().EndingScene();
    test.Frames(2);
    EXPECT_EQ(bannerShown(), true);
}

// The closing screen: the title when the veil has lifted, the end buttons five seconds
// later; the cleared game saved into a slot shows its mark in the title's load list.
TEST_F(StoryScreensTest, TheClosingScreenSavesTheClearedGameAndReturnsToTheTitle) {
    OpenTheEnding();
    event().EndingScene();
    test.Frames(1);
    ASSERT_EQ(Screen(), "End");
    const double opened = test.engine->Time();
    auto& ending = Find<EndingManager>();
    EXPECT_FALSE(ending.anim->GetBool("TitleOn"));
    test.Seconds(2);
    EXPECT_TRUE(ending.anim->GetBool("TitleOn"));
    // The buttons are due 7 s after opening, the title's 2 s plus 5 s; this stops one frame
    // before.
    test.Seconds(opened + 7 - kFrame - test.engine->Time());
    EXPECT_FALSE(Node("TitleBack").activeSelf());
    test.Frames(1);
    for (const char* button : {"CrearSave", "TopScene", "ShowReview", "TitleBack"})
        EXPECT_TRUE(Node(button).ActiveInHierarchy()) << button;

    Tap("ShowReview");
    // Compared with the current settings, so the test holds whatever page they name.
    EXPECT_EQ(test.backend().openedUrls, std::vector<std::string>{content::GameSettings::Current().build.storePageUrl});

    Tap("CrearSave");
    Tap("saveDataPanel/frame/PlayDataSaveNode2");
    EXPECT_TRUE(Node("saveDataPanel/frame/PlayDataSaveNode2/clearFlag").activeSelf());
    // The mark has to be in the saved data as well as on the node, since the title builds its list
    // after this screen has gone.
    EXPECT_EQ(gameData().playData.at(2).clearFlag, 1);
    Tap("CloseSaveDataPanel");
    Tap("TitleBack");
    test.Frames(1);
    ASSERT_EQ(Screen(), "Title");
    Tap("SaveDataPanelOn");
    EXPECT_TRUE(Node("saveDataPanel/frame/PlayDataNode2/clearFlag").activeSelf());
    // A slot that was not saved into stays unmarked, which shows that the mark belongs to its
    // slot.
    EXPECT_FALSE(Node("saveDataPanel/frame/PlayDataNode1/clearFlag").activeSelf());
}

TEST_F(StoryScreensTest, TheClearPanelGoesBackToTheBaseCamp) {
    OpenTheEnding();
    event().EndingScene();
    // Longer than the 7 s the end buttons take to appear, so TopScene can be tapped.
    test.Seconds(8);
    Tap("TopScene");
    test.Frames(1);
    EXPECT_EQ(Screen(), "Menu");
}

TEST_F(StoryScreensTest, TextFadeOutTakesTenFramesWhateverTheFrameRate) {
    for (float frame : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
        // Opened afresh for each frame rate, so every round starts from an untouched hint.
        QuietStoryScreen();
        auto& hint = *event().rollHint;
        hint.SetActive(true);
        auto& text = *hint.GetComponent<platform::Text>();
        // The call takes the first step itself, 1 to 0.9; nine frames then bring the alpha to 0,
        // whatever their length.
        hint.GetComponent<SelfScript>()->TextFadeOut();
        EXPECT_NEAR(text.color.a, 0.9f, 1e-4);
        for (int i = 1; i < 10; ++i) {
            test.engine->Frame(frame);
            EXPECT_NEAR(text.color.a, 0.9f - 0.1f * i, 1e-4) << "frame " << i;
        }
        EXPECT_TRUE(hint.activeSelf());
        // The frame after the alpha reaches 0 hides the node and restores the alpha to 1, ready
        // for the next showing.
        test.engine->Frame(frame);
        EXPECT_FALSE(hint.activeSelf());
        EXPECT_FLOAT_EQ(text.color.a, 1);
    }
}

}  // namespace
}  // namespace story
