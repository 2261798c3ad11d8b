/*
 * Converts one save slot to a line of text and back. Export wraps the slot's records in a JSON
 * object, encodes it as base64 and appends a checksum over everything before the last dot. Import
 * undoes these steps in reverse and checks the result at each stage, so the JSON is parsed only
 * after the checksum matches. It returns a SlotCopy and leaves the real store alone; PutSlot is
 * the separate step that writes the copy into a slot.
 */
#include "state/SaveCode.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include <sodium.h>

#include "platform/JsonText.h"
#include "state/GameData.h"
#include "state/SavedRecord.h"

namespace state::savecode {

namespace {

uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Runs the eight bit steps for one byte value in advance, so the loop over the data
            // needs a single lookup per byte.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Hex8(uint32_t value) {
    char text[9];
    // Padded with zeros to eight digits, since Import expects exactly that many: 0x1a becomes
    // 0000001a.
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

std::string ToBase64(const std::string& bytes) {
    std::string out(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      kVariant);
    // The encoded length from libsodium includes the terminating NUL, which must not end up inside
    // the code.
    out.resize(out.find('\0'));
    return out;
}

std::optional<std::string> FromBase64(const std::string& text) {
    // Decoding makes the text shorter, four characters giving three bytes, so the input's size is
    // always enough room.
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, libsodium stops at the first foreign character without failing. Only
    // comparing that pointer with the end of the text reveals leftover input.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                          &length, &end, kVariant) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

std::string WithoutWhitespace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out += c;
    return out;
}

constexpr const char* kDamaged = "セーブコードが壊れています。";

}  // namespace

std::optional<std::string> Export(const SaveStore& store, int index, std::string& error) {
    auto summary = store.Get(GameData::PlayDataKey(index));
    if (!summary || PlayDataFromJson(*summary).IsEmpty()) {
        error = "slot " + std::to_string(index + 1) + " is empty";
        return std::nullopt;
    }
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    payload["playData"] = *summary;
    // A list the slot does not have is written as null, which PutSlot later reads as "erase the
    // key".
    payload["deckList"] = store.Get(GameData::DeckListKey(index)).value_or(nullptr);
    payload["repositoryList"] = store.Get(GameData::RepositoryListKey(index)).value_or(nullptr);
    // The checksum covers the prefix as well, so a changed version digit no longer matches.
    const std::string body = kPrefix + ToBase64(payload.dump());
    return body + "." + Hex8(Crc32(body));
}

std::optional<SlotCopy> Import(const std::string& raw, std::string& error) {
    // Measured on the raw text, whitespace included, before any copy of it is made.
    if (raw.size() > kMaxCodeBytes) {
        error = "セーブコードが長すぎます。";
        return std::nullopt;
    }
    const std::string code = WithoutWhitespace(raw);
    // Two prefix checks give two messages: text starting with "rerad-save2." passes this one and
    // fails the next, so it is reported as another version and not as something foreign.
    if (!code.starts_with("rerad-save")) {
        error = "re＆radのセーブコードではありません。";
        return std::nullopt;
    }
    if (!code.starts_with(kPrefix)) {
        error = "このバージョンでは読み込めないセーブコードです。";
        return std::nullopt;
    }
    const auto dot = code.rfind('.');
    // The prefix itself contains a dot, so rfind always finds one. If that is the only one, dot is
    // 11, below the prefix length of 12, and the code is refused before the payload length is
    // computed. The hex digits are compared as text, so they must be lower case.
    if (dot + 1 + 8 != code.size() || dot < std::string_view(kPrefix).size() ||
        Hex8(Crc32(std::string_view(code).substr(0, dot))) != code.substr(dot + 1)) {
        error = kDamaged;
        return std::nullopt;
    }
    auto json = FromBase64(code.substr(std::string_view(kPrefix).size(), dot - std::string_view(kPrefix).size()));
    if (!json) {
        error = kDamaged;
        return std::nullopt;
    }
    SlotCopy copy;
    try {
        auto payload = platform::ParseJsonText(*json);
        if (!payload.is_object() || payload.size() != 3 || !payload.contains("playData") ||
            !payload.contains("deckList") || !payload.contains("repositoryList"))
            throw RecordError("not a slot: {\"playData\",\"deckList\",\"repositoryList\"}");
        copy.playData = payload["playData"];
        copy.deckList = payload["deckList"];
        copy.repositoryList = payload["repositoryList"];
        // The same strict reading as the save file's, on the slot it would become.
        SaveStore candidate;
        // Validation works on a whole store, so the copy goes into slot 0 of a temporary one that
        // is dropped afterwards.
        PutSlot(candidate, 0, copy);
        if (std::string reason; !GameData::ValidateRecords(candidate, reason)) throw RecordError(reason);
        copy.summary = PlayDataFromJson(copy.playData);
        if (copy.summary.IsEmpty()) throw RecordError("the slot was never saved");
    } catch (const std::exception& e) {
        error = std::string(kDamaged) + "\n" + e.what();
        return std::nullopt;
    }
    return copy;
}

void PutSlot(SaveStore& store, int index, const SlotCopy& copy) {
    store.Put(GameData::PlayDataKey(index), copy.playData);
    // A slot saved without a list keeps none, so no list of the slot it replaces stays behind.
    auto put = [&store](const std::string& key, const nlohmann::ordered_json& value) {
        if (value.is_null())
            store.Erase(key);
        else
            store.Put(key, value);
    };
    put(GameData::DeckListKey(index), copy.deckList);
    put(GameData::RepositoryListKey(index), copy.repositoryList);
}

std::string Describe(const PlayData& data) {
    if (data.IsEmpty()) return "空き";
    return "Lv " + std::to_string(data.level) + " ｜ " + data.saveDate + (data.clearFlag > 0 ? " ｜ クリア済み" : "");
}

}  // namespace state::savecode
