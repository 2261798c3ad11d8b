#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "state/PlayData.h"
#include "state/SaveStore.h"

namespace state {

// One save slot as text a player can copy, mail or keep as a file, and read in on another
// device:  rerad-save1.<payload>.<checksum>
// The payload is the slot's three records (summary, deck, repository) exactly as the save
// file stores them, as base64url JSON; the checksum is the CRC-32 of everything before it, in
// hex. Whitespace (a code wrapped by a mail program) is ignored when it is read.
namespace savecode {

constexpr const char* kPrefix = "rerad-save1.";
// A slot of a long game is tens of kilobytes; anything larger is not one of ours.
constexpr std::size_t kMaxCodeBytes = 1024 * 1024;

// The slot's records, read strictly: what a code holds, before it goes into a slot.
struct SlotCopy {
    nlohmann::ordered_json playData;        // the slot summary record
    nlohmann::ordered_json deckList;        // {"target":[...]} or null when the slot had none
    nlohmann::ordered_json repositoryList;  // likewise
    PlayData summary;                       // playData decoded: level, date, cleared
};

// The code of slot `index` (0 to 4); nullopt with a reason for an empty slot.
std::optional<std::string> Export(const SaveStore& store, int index, std::string& error);

// The slot a code holds; nullopt with a reason for a damaged, foreign or newer code: its first
// line is for the player, a second one (if any) names the fault. Nothing is changed.
std::optional<SlotCopy> Import(const std::string& code, std::string& error);

// Writes the copy into slot `index` of the store, replacing what it held.
void PutSlot(SaveStore& store, int index, const SlotCopy& copy);

// "Lv 12 ｜ 2026/12/25 10:00 ｜ クリア済み": what a slot holds, for the question before it is replaced.
std::string Describe(const PlayData& data);

}  // namespace savecode
}  // namespace state
