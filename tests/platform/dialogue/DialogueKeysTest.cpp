/*
 * Sends key-down events through the SDL backend's event handler and checks which ones tap a
 * dialogue box. A test opens the box and gives it a line; the handler's result tells whether the
 * key was taken, and a counter behind the box's advance callback tells whether the tap moved on.
 */
#include "platform/Text.h"
#include "platform/dialogue/DialogueBox.h"
#include "platform/sdl/SdlTestSupport.h"

using namespace platform;

namespace {

// The window's keys on a dialogue box, fed in as SDL delivers them.
class DialogueKeys : public ::testing::Test {
protected:
    void SetUp() override {
        box = &DialogueBox::Create(game.Screen());
        box->onAdvance = [this] { ++advances; };
        game.Frame();
    }

    bool Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        const bool handled = game.backend->HandleEvent(e, *game.engine);
        // The frame runs after the result is stored, so a later check sees the box after the key
        // has taken effect.
        game.Frame();
        return handled;
    }

    sdl_testing::OffscreenEngine game{360, 640};
    DialogueBox* box = nullptr;
    int advances = 0;
};

}  // namespace

TEST_F(DialogueKeys, SpaceAndEnterTapTheBoxOnlyWhileItShows) {
    EXPECT_FALSE(Key(SDLK_SPACE)) << "no box on show";
    box->Open();
    box->ShowLine("zi", "ねえ、聞いてる？");
    EXPECT_TRUE(Key(SDLK_SPACE));
    EXPECT_FALSE(box->IsTyping()) << "the first key shows the whole line";
    EXPECT_EQ(advances, 0);
    EXPECT_TRUE(Key(SDLK_RETURN));
    EXPECT_EQ(advances, 1);
    EXPECT_FALSE(Key(SDLK_a));
    // The line is already whole here, so this key advances at once, from 1 to 2.
    EXPECT_TRUE(Key(SDLK_KP_ENTER, 0));
    EXPECT_FALSE(Key(SDLK_SPACE, 1)) << "a held key does not race through the scene";
    EXPECT_EQ(advances, 2);
    box->Close();
    EXPECT_FALSE(Key(SDLK_SPACE));
    EXPECT_EQ(advances, 2);
}
