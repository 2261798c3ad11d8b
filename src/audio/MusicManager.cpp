/*
 * Plays background music on the backend's music channel and keeps its volume in step with the
 * player's setting. Each cue goes through Play, which sets the cue's volume and starts the clip;
 * the fades lower that same volume step by step. Volume changes pass through SetVolume, which
 * Update calls again when the player's factor changes. Awake must win the single instance first,
 * since it sets the channel pointer and registers the automation entries that OnDestroy removes.
 */
#include "audio/MusicManager.h"

#include <functional>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "settings/PlayerSettings.h"

namespace audio {

MusicManager* MusicManager::instanceMM = nullptr;

namespace {

// The cues that automation can call by name. FieldMusic has no entry because it needs a map name
// and these pointers take no arguments.
const std::vector<std::pair<const char*, void (MusicManager::*)()>> kCues = {
    {"OpeningMusic", &MusicManager::OpeningMusic}, {"MenuMusic", &MusicManager::MenuMusic},
    {"BattleMusic", &MusicManager::BattleMusic},   {"BossMusic", &MusicManager::BossMusic},
    {"GodMusic", &MusicManager::GodMusic},         {"LastBattle", &MusicManager::LastBattle},
    {"TanuTengMusic", &MusicManager::TanuTengMusic}, {"MichaelMusic", &MusicManager::MichaelMusic},
    {"RainyMusic", &MusicManager::RainyMusic},     {"YukidokeMusic", &MusicManager::YukidokeMusic},
    {"WasureMusic", &MusicManager::WasureMusic},   {"CutOut", &MusicManager::CutOut},
    {"FadeOutMusic", &MusicManager::FadeOutMusic}, {"FadeOutMusicF", &MusicManager::FadeOutMusicF},
};

bool IsLoudField(const std::string& mapName) {
    return mapName == "Sougen" || mapName == "Sabaku" || mapName == "Numachi" || mapName == "Akukan";
}

}  // namespace

MusicManager::~MusicManager() { platform::ReleaseSingleInstance(instanceMM, *this); }

void MusicManager::Awake() {
    // An object that fails the claim leaves with audioME still null; the instanceMM tests in
    // Update, NeedsFrames and OnDestroy keep it off the channel and the winner's registrations.
    if (!platform::ClaimSingleInstance(instanceMM, *this)) return;
    audioME = &engine().backend().MusicChannel();
    audioME->SetLoop(true);
    RegisterAutomation();
}

void MusicManager::OnDestroy() {
    if (instanceMM != this) return;
    auto& automation = engine().automation();
    for (const auto& [name, cue] : kCues) automation.UnregisterOperation(std::string("MusicManager.") + name);
    automation.UnregisterState("MusicManager");
    platform::ReleaseSingleInstance(instanceMM, *this);
}

void MusicManager::RegisterAutomation() {
    auto& automation = engine().automation();
    for (const auto& [name, cue] : kCues)
        automation.RegisterOperation(std::string("MusicManager.") + name, [this, op = cue] { (this->*op)(); });
    automation.RegisterState("MusicManager", [this] {
        nlohmann::ordered_json j;
        j["clip"] = audioME->Clip().path;
        j["volume"] = audioME->Volume();
        j["cueVolume"] = cueVolume;
        j["playing"] = audioME->IsPlaying();
        return j;
    }, platform::Automation::StateKind::DeviceState);  // "playing" is the audio device's word
}

// Negative volumes become 0, so a fade step may overshoot the end; there is no upper limit here. A
// cue of 0.5 with a player factor of 0.5 reaches the channel as 0.25.
void MusicManager::SetVolume(float volume) {
    cueVolume = volume < 0 ? 0 : volume;
    appliedFactor = settings::PlayerSettings::MusicFactor();
    audioME->SetVolume(cueVolume * appliedFactor);
}

// The player's volume acts at once on the piece that plays.
void MusicManager::Update(float) {
    if (instanceMM == this && settings::PlayerSettings::MusicFactor() != appliedFactor) SetVolume(cueVolume);
}

// Keep this the same test as in Update. It turns false again once SetVolume has stored the new
// factor.
bool MusicManager::NeedsFrames() const {
    return instanceMM == this && settings::PlayerSettings::MusicFactor() != appliedFactor;
}

// The volume goes first so that the new piece does not start at the level a fade or the former cue
// left.
void MusicManager::Play(const std::string& path, float volume) {
    SetVolume(volume);
    audioME->SetClip(engine().resources().LoadAudio(path));
    audioME->Play();
}

void MusicManager::OpeningMusic() { Play("Music/Opening", 0.5f); }
void MusicManager::MenuMusic() { Play("Music/Field/First", 0.5f); }
void MusicManager::FieldMusic(const std::string& mapName) {
    Play("Music/Field/" + mapName, IsLoudField(mapName) ? 1.0f : 0.5f);
}
void MusicManager::BattleMusic() { Play("Music/NormalBattle", 0.5f); }
void MusicManager::BossMusic() { Play("Music/BossBattle", 0.8f); }
void MusicManager::GodMusic() { Play("Music/GodBattle", 0.5f); }
void MusicManager::LastBattle() { Play("Music/LastBattle", 0.5f); }
void MusicManager::TanuTengMusic() { Play("Music/TanuTeng", 0.5f); }
void MusicManager::MichaelMusic() { Play("Music/Michael", 1.0f); }
void MusicManager::RainyMusic() { Play("Music/Rainy", 1.0f); }
void MusicManager::YukidokeMusic() { Play("Music/Yukidoke", 0.8f); }
void MusicManager::WasureMusic() { Play("Music/Wasure", 0.8f); }

void MusicManager::CutOut() { audioME->Stop(); }
void MusicManager::FadeOutMusic() { StartSequence(FadeOut(0.25f)); }
void MusicManager::FadeOutMusicF() { StartSequence(FadeOut(0.1f)); }

// The cue's volume is read back at every step, so a piece started during the fade (with its
// own volume) is lowered from there. The steps work on the cue's volume, so the fade takes as
// long at every player volume.
platform::Sequence MusicManager::FadeOut(float time) {
    if (cueVolume == 0) co_return;
    // From 0.5, eight coarse steps reach about 0.1, and some ten fine steps then reach 0, with one
    // wait after each.
    for (;;) {
        SetVolume(cueVolume - 0.05f);
        co_await platform::Wait{time};
        if (static_cast<double>(cueVolume) <= 0.1) break;
        if (!(cueVolume > 0)) co_return;
    }
    // The coarse loop is not entered again: a piece started here at 0.5 goes down by 0.01 at a
    // time, in about fifty steps.
    while (cueVolume > 0) {
        SetVolume(cueVolume - 0.01f);
        co_await platform::Wait{time};
    }
}

}  // namespace audio
