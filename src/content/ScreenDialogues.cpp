/*
 * Declares, for three screens, the script and the operation names with the argument each one
 * takes, and pairs the field's boss battles with story keys. Each list is a function-local static,
 * built on the first call and shared by reference afterwards. Nothing here runs an operation; the
 * lists are plain data for the code that binds or checks the names.
 */
#include "content/ScreenDialogues.h"

namespace content {

namespace {

using platform::DialogueArg;

// An operation takes no argument unless one is given, so Op("Warp") declares a bare call and
// Op("NameSet", DialogueArg::Integer) a call with a number.
platform::DialogueOperation Op(const char* name, DialogueArg arg = DialogueArg::None) { return {name, arg}; }

}  // namespace

const platform::DialogueSetup& FieldDialogue() {
    static const platform::DialogueSetup setup{
        "Field",
        {"Dialogue/Field"},
        {
            Op("QuickReturn"), Op("Warp"), Op("ShowMapName"), Op("FieldEventOff"),
            Op("TalkEventStart", DialogueArg::Text), Op("HandViewOff"), Op("HandViewOn"),
            Op("SetEventKey", DialogueArg::Text), Op("SetEventkey_shoukai"), Op("ResetEventKey"),
            Op("RecordFlag"), Op("GetCapture"), Op("GetActionCard", DialogueArg::Integer), Op("MoveSEPlay"),
            Op("FieldMusicOn"), Op("FieldMusicFadeOut"), Op("TanuTengMusicOn"), Op("MichaelMusicOn"),
            Op("RainyMusicOn"), Op("YukidokeMusicOn"), Op("LastBattleMusicOn"),
            Op("EventBattle"), Op("TreenBattle"), Op("GriffinBattle"), Op("WormBattle"),
            Op("KappaBattle"), Op("TorrentBattle"), Op("ChimairaBattle"), Op("BigWormBattle"),
            Op("GustaveBattle"), Op("RichBattle"), Op("FrauBattle"), Op("BehemothBattle"),
            Op("OrochiBattle"), Op("SuperTanuBattle"), Op("RaijinBattle"), Op("FujinBattle"),
            Op("GabuBattle"), Op("LastBattle"),
        },
    };
    return setup;
}

// Each operation named here must also be in FieldDialogue's list, spelled the same way, so a new
// boss needs an entry in both. EventBattle is only in that list because it has no fixed story key.
const std::vector<NamedBattle>& NamedBattles() {
    static const std::vector<NamedBattle> battles{
        {"TreenBattle", "薪割り"},       {"GriffinBattle", "急遽変更"},   {"WormBattle", "土神様"},
        {"KappaBattle", "教訓"},         {"TorrentBattle", "断罪"},       {"ChimairaBattle", "退治"},
        {"BigWormBattle", "親"},         {"GustaveBattle", "死中に活"},   {"RichBattle", "酷似"},
        {"FrauBattle", "マント"},        {"BehemothBattle", "ハンター"},  {"OrochiBattle", "ガブリ"},
        {"SuperTanuBattle", "たぬ天狗捕獲"}, {"RaijinBattle", "雷神捕獲"}, {"FujinBattle", "風神捕獲"},
        {"GabuBattle", "ガブリzi捕獲"},  {"LastBattle", "エンディング"},
    };
    return battles;
}

const platform::DialogueSetup& MenuDialogue() {
    static const platform::DialogueSetup setup{
        "Menu",
        {"Dialogue/Menu"},
        {
            Op("TalkEventStart", DialogueArg::Text), Op("ResetTalkEvent"), Op("ButtonsOff"),
            Op("ButtonsOn"), Op("TanuTengMusicOn"), Op("MenuMusicOn"),
        },
    };
    return setup;
}

// Some names recur across screens: ResetEventKey is also in the field's list and TalkEventStart is
// in all three. A rename or a changed argument type has to be made in each list that holds the
// name.
const platform::DialogueSetup& EventDialogue() {
    static const platform::DialogueSetup setup{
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
    return setup;
}

// Holds pointers to the three static setups, which stay valid because function-local statics live
// until the program exits.
const std::vector<const platform::DialogueSetup*>& AllDialogues() {
    static const std::vector<const platform::DialogueSetup*> all{&FieldDialogue(), &MenuDialogue(), &EventDialogue()};
    return all;
}

}  // namespace content
