/*
 * Holds the operation tables for three dialogues, Field, Menu and Event. A table has a name, a
 * list with one dialogue path, and the operations that belong to that dialogue, with the kind of
 * argument each one takes. Each table is built on the first call of its function and then lives
 * until the program ends, so callers may keep the references. The tables are independent: an
 * operation used by two dialogues has to be listed in both.
 */
#include "story/ScreenDialogues.h"

namespace story {

namespace {

using platform::DialogueArg;

// Leaving out the argument kind declares an operation that takes none, so one that carries a text
// or a number must say so.
platform::DialogueOperationSpec Op(const char* name, DialogueArg arg = DialogueArg::None) { return {name, arg}; }

}  // namespace

const platform::DialogueSpec& FieldDialogue() {
    // Names are plain strings that the compiler cannot check, and case counts: "SetEventKey" takes
    // a text while "SetEventkey_shoukai" takes nothing.
    static const platform::DialogueSpec spec{
        "Field",
        {"Dialogue/Field"},
        {
            Op("QuickReturn"), Op("Warp"), Op("ShowMapName"), Op("FieldEventOff"),
            Op("TalkEventStart", DialogueArg::Text), Op("HandViewOff"), Op("HandViewOn"),
            Op("SetEventKey", DialogueArg::Text), Op("SetEventkey_shoukai"), Op("ResetEventKey"),
            Op("RecordFlag"), Op("GetCapture"), Op("MoveSEPlay"),
            Op("FieldMusicOn"), Op("FieldMusicFadeOut"), Op("TanuTengMusicOn"), Op("MichaelMusicOn"),
            Op("RainyMusicOn"), Op("YukidokeMusicOn"), Op("LastBattleMusicOn"),
            Op("EventBattle"), Op("TreenBattle"), Op("GriffinBattle"), Op("WormBattle"),
            Op("KappaBattle"), Op("TorrentBattle"), Op("ChimairaBattle"), Op("BigWormBattle"),
            Op("GustaveBattle"), Op("RichBattle"), Op("FrauBattle"), Op("BehemothBattle"),
            Op("OrochiBattle"), Op("SuperTanuBattle"), Op("RaijinBattle"), Op("FujinBattle"),
            Op("GabuBattle"), Op("LastBattle"),
        },
    };
    return spec;
}

const platform::DialogueSpec& MenuDialogue() {
    static const platform::DialogueSpec spec{
        "Menu",
        {"Dialogue/Menu"},
        {
            Op("TalkEventStart", DialogueArg::Text), Op("ResetTalkEvent"), Op("ButtonsOff"),
            Op("ButtonsOn"), Op("TanuTengMusicOn"), Op("MenuMusicOn"),
        },
    };
    return spec;
}

const platform::DialogueSpec& EventDialogue() {
    static const platform::DialogueSpec spec{
        "Event",
        {"Dialogue/Event"},
        {
            Op("TalkEventStart", DialogueArg::Text), Op("ShowBackGround"), Op("FadeInBackground"),
            Op("FadeOutBackground"), Op("ShowFirst"), Op("ShowSecond"), Op("ShowThird"),
            Op("ShowForce"), Op("FirstMap"), Op("ResetEventKey"), Op("FieldMusicFadeOut"),
            Op("MichaelMusicOn"), Op("YukidokeMusicOn"), Op("WasureMusicOn"), Op("EndingScene"),
            Op("AddHide"), Op("CreateBG"), Op("TextCreate", DialogueArg::Text), Op("RollCreateText"),
            Op("NameSet", DialogueArg::Integer),
        },
    };
    return spec;
}

const std::vector<const platform::DialogueSpec*>& AllDialogues() {
    // The first call also builds the three tables. The pointers are never null and stay valid; a
    // new dialogue appears here only when it is added by hand.
    static const std::vector<const platform::DialogueSpec*> all{&FieldDialogue(), &MenuDialogue(), &EventDialogue()};
    return all;
}

}  // namespace story
