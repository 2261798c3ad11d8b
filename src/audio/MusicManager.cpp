#include "audio/MusicManager.h"

#include <functional>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/SingleInstance.h"

namespace audio {

MusicManager* MusicManager::instanceMM = nullptr;

namespace {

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
        j["playing"] = audioME->IsPlaying();
        return j;
    });
}

void MusicManager::SetVolume(float volume) { audioME->SetVolume(volume < 0 ? 0 : volume); }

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

// The volume is read back from the channel at every step, so a piece started during the
// fade (with its own volume) is lowered from there.
platform::Sequence MusicManager::FadeOut(float time) {
    if (audioME->Volume() == 0) co_return;
    for (;;) {
        SetVolume(audioME->Volume() - 0.05f);
        co_await platform::Wait{time};
        if (static_cast<double>(audioME->Volume()) <= 0.1) break;
        if (!(audioME->Volume() > 0)) co_return;
    }
    while (audioME->Volume() > 0) {
        SetVolume(audioME->Volume() - 0.01f);
        co_await platform::Wait{time};
    }
}

}  // namespace audio
