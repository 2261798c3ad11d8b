/*
 * Plays one-shot sound effects on the backend's effect channel. Each effect is a clip path handed
 * to Play, which brings the channel's volume up to date, swaps the clip and starts it. Effects
 * have no level of their own, so the channel carries the player's effect factor as it is, and
 * appliedFactor remembers the last one written. Awake must win the single instance before anything
 * plays, since it sets the channel pointer; OnDestroy removes what Awake registered.
 */
#include "audio/SoundManager.h"

#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "settings/PlayerSettings.h"

namespace audio {

SoundManager* SoundManager::instanceSM = nullptr;

namespace {

using Cue = void (SoundManager::*)();

// Registration in Awake and removal in OnDestroy both walk this list, so an effect added here is
// handled on both sides. SoundStop is listed too, so automation can silence the channel.
const std::vector<std::pair<const char*, Cue>> kCues = {
    {"Select", &SoundManager::Select},       {"Equip", &SoundManager::Equip},
    {"Trash", &SoundManager::Trash},         {"Heal", &SoundManager::Heal},
    {"Trap", &SoundManager::Trap},           {"Success", &SoundManager::Success},
    {"ItemGet", &SoundManager::ItemGet},     {"Warp", &SoundManager::Warp},
    {"Draw", &SoundManager::Draw},           {"Dead", &SoundManager::Dead},
    {"Bonus", &SoundManager::Bonus},         {"SoulGet", &SoundManager::SoulGet},
    {"Offer", &SoundManager::Offer},         {"Save", &SoundManager::Save},
    {"UpGrade", &SoundManager::UpGrade},     {"LevelUpdate", &SoundManager::LevelUpdate},
    {"Warning", &SoundManager::Warning},     {"Cancel", &SoundManager::Cancel},
    {"Cash", &SoundManager::Cash},           {"Clear", &SoundManager::Clear},
    {"Set", &SoundManager::Set},             {"Attack", &SoundManager::Attack},
    {"Attack2", &SoundManager::Attack2},     {"Win", &SoundManager::Win},
    {"Lose", &SoundManager::Lose},           {"BlackJack", &SoundManager::BlackJack},
    {"Bust", &SoundManager::Bust},           {"Rotation", &SoundManager::Rotation},
    {"SoundStop", &SoundManager::SoundStop},
};

}  // namespace

SoundManager::~SoundManager() { platform::ReleaseSingleInstance(instanceSM, *this); }

void SoundManager::Awake() {
    // An object that fails the claim stops here: audioSE stays null, and the instanceSM tests
    // elsewhere keep it from undoing the registrations of the one that holds the claim.
    if (!platform::ClaimSingleInstance(instanceSM, *this)) return;
    audioSE = &engine().backend().EffectChannel();
    audioSE->SetLoop(false);
    // The channel gets the player's factor here, without waiting for Update to notice a
    // difference.
    ApplyVolume();
    RegisterAutomation();
}

void SoundManager::ApplyVolume() {
    appliedFactor = settings::PlayerSettings::EffectFactor();
    audioSE->SetVolume(appliedFactor);
}

void SoundManager::Update(float) {
    // The exact float comparison works because appliedFactor is a copy of an earlier EffectFactor
    // result, so an unchanged setting compares equal.
    if (instanceSM == this && settings::PlayerSettings::EffectFactor() != appliedFactor) ApplyVolume();
}

bool SoundManager::NeedsFrames() const {
    return instanceSM == this && settings::PlayerSettings::EffectFactor() != appliedFactor;
}

void SoundManager::OnDestroy() {
    if (instanceSM != this) return;
    auto& automation = engine().automation();
    for (const auto& [name, cue] : kCues) automation.UnregisterOperation(std::string("SoundManager.") + name);
    automation.UnregisterState("SoundManager");
    platform::ReleaseSingleInstance(instanceSM, *this);
}

void SoundManager::RegisterAutomation() {
    auto& automation = engine().automation();
    // Each operation copies its member pointer into op but keeps only a raw this, so OnDestroy has
    // to unregister it before the object is gone.
    for (const auto& [name, cue] : kCues)
        automation.RegisterOperation(std::string("SoundManager.") + name, [this, op = cue] { (this->*op)(); });
    automation.RegisterState("SoundManager", [this] {
        nlohmann::ordered_json j;
        j["clip"] = audioSE->Clip().path;
        j["playing"] = audioSE->IsPlaying();
        j["volume"] = audioSE->Volume();
        return j;
    }, platform::Automation::StateKind::DeviceState);  // "playing" is the audio device's word
}

void SoundManager::Play(const std::string& path) {
    // The factor may have changed since the last Update, and the new effect has to start at the
    // new volume.
    if (settings::PlayerSettings::EffectFactor() != appliedFactor) ApplyVolume();
    audioSE->SetClip(engine().resources().LoadAudio(path));
    audioSE->Play();
}

void SoundManager::Select() { Play("Sound/Select"); }
void SoundManager::Equip() { Play("Sound/Equip"); }
void SoundManager::Trash() { Play("Sound/Trash"); }
void SoundManager::Heal() { Play("Sound/Heal"); }
void SoundManager::Trap() { Play("Sound/Trap"); }
void SoundManager::Success() { Play("Sound/Success"); }
void SoundManager::ItemGet() { Play("Sound/ItemGet"); }
void SoundManager::Warp() { Play("Sound/Warp"); }
void SoundManager::Draw() { Play("Sound/Draw"); }
void SoundManager::Dead() { Play("Sound/Dead"); }
void SoundManager::Bonus() { Play("Sound/Bonus"); }
void SoundManager::SoulGet() { Play("Sound/SoulGet"); }
void SoundManager::Offer() { Play("Sound/Offer"); }
void SoundManager::Save() { Play("Sound/Save"); }
void SoundManager::UpGrade() { Play("Sound/UpGrade"); }
// Shares the clip of UpGrade; it has no path of its own.
void SoundManager::LevelUpdate() { Play("Sound/UpGrade"); }
void SoundManager::Warning() { Play("Sound/Warning"); }
void SoundManager::Cancel() { Play("Sound/Cancel"); }
void SoundManager::Cash() { Play("Sound/Cash"); }
void SoundManager::Clear() { Play("Sound/Clear"); }
void SoundManager::Set() { Play("Sound/Set"); }
void SoundManager::Attack() { Play("Sound/Attack"); }
void SoundManager::Attack2() { Play("Sound/Attack2"); }
void SoundManager::Win() { Play("Sound/Win"); }
void SoundManager::Lose() { Play("Sound/Lose"); }
void SoundManager::BlackJack() { Play("Sound/BlackJack"); }
void SoundManager::Bust() { Play("Sound/Bust"); }
void SoundManager::Rotation() { Play("Sound/Rotation"); }
void SoundManager::SoundStop() { audioSE->Stop(); }

}  // namespace audio
