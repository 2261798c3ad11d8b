/*
 * Chooses one font face through fontconfig and refuses one that lacks Japanese glyphs. Locate
 * tries its sources in order, and the first name that is not empty decides: if it fails, the
 * search ends with an error instead of moving on. Names are resolved as a file first and as an
 * installed face second. Patterns are owned by a smart pointer, and the strings needed from them
 * are copied out before they are destroyed.
 */
#include "platform/sdl/FontLocator.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <fontconfig/fontconfig.h>

namespace platform::sdl {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The cast to unsigned char matters: tolower is undefined for negative values, which the bytes of
// UTF-8 family names can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The string fontconfig returns belongs to the pattern, so it is copied here; a missing property
// gives an empty string.
std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// fontconfig always answers with some face; the caller checks it is the one wanted.
Pattern Match(const std::string& query) {
    if (!FcInit()) return nullptr;
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())));
    if (!pattern) return nullptr;
    // Both substitutions must come before FcFontMatch: they apply the user's configuration and
    // fill in the properties the query left open.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (result != FcResultMatch) return nullptr;
    return match;
}

bool HasFamily(FcPattern* match, const std::string& wanted) {
    const std::string want = Lower(wanted);
    FcChar8* family = nullptr;
    // A face can list several family names, for instance one per language, so each is compared
    // until the index runs out.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (Lower(reinterpret_cast<const char*>(family)) == want) return true;
    return false;
}

// A face without these would draw the game's texts as empty boxes.
constexpr const char* kJapaneseProbe = "あ ア 漢 日 ー 。";

bool CoversJapanese(FcPattern* match) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    // One sample each of hiragana, katakana, two kanji, the long vowel mark and the full stop; a
    // single missing one rejects the face.
    for (FcChar32 c : {0x3042u, 0x30A2u, 0x6F22u, 0x65E5u, 0x30FCu, 0x3002u})
        if (!FcCharSetHasChar(chars, c)) return false;
    return true;
}

// Reads the face's own character map, so a font file named directly is checked too.
bool CoversJapanese(const FontFace& face) {
    if (!FcInit()) return false;
    int count = 0;
    Pattern query(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.file.c_str()),
                                  static_cast<unsigned>(face.index), nullptr, &count));
    return query && CoversJapanese(query.get());
}

// The file is required, but the index stays 0 when the pattern has none, which is the first face
// of the file.
std::optional<FontFace> FaceOf(FcPattern* match) {
    const std::string file = StringOf(match, FC_FILE);
    if (file.empty()) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    return FontFace{file, index, StringOf(match, FC_FAMILY) + " " + StringOf(match, FC_STYLE)};
}

}  // namespace

std::optional<FontFace> FontLocator::Named(const std::string& name, const std::filesystem::path& baseDir) {
    std::error_code ec;
    // An absolute name ignores baseDir. The error_code overload makes a path that cannot be
    // examined count as no file instead of throwing.
    const std::filesystem::path asFile = std::filesystem::path(name).is_absolute() ? std::filesystem::path(name) : baseDir / name;
    if (std::filesystem::is_regular_file(asFile, ec)) return FontFace{asFile, 0, asFile.string()};
    Pattern match = Match(name);
    if (!match) return std::nullopt;
    // The name is parsed again because Match substitutes into its own pattern and returns the
    // answer, not the request. Just the family is compared: "IPAGothic:style=Bold" needs a face of
    // family IPAGothic, while the style only steers the match. A name without a family is refused.
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    const std::string family = wanted ? StringOf(wanted.get(), FC_FAMILY) : std::string();
    if (family.empty() || !HasFamily(match.get(), family)) return std::nullopt;
    return FaceOf(match.get());
}

std::optional<FontFace> FontLocator::BestJapaneseFace() {
    Pattern match = Match(":lang=ja:style=Regular");
    // fontconfig can answer with a face that does not cover the language asked for, so the glyphs
    // are checked here and Locate need not check them again.
    if (!match || !CoversJapanese(match.get())) return std::nullopt;
    return FaceOf(match.get());
}

std::optional<FontFace> FontLocator::Locate(const std::string& environmentValue, const std::string& settingsValue,
                                            const std::filesystem::path& resourcesDir, std::string& error) {
    // A face the player or the build names on purpose must exist: falling back silently
    // would hide a typo behind a different look.
    auto japanese = [&](std::optional<FontFace> face, const std::string& named) -> std::optional<FontFace> {
        // Called only with a face that was found, so the dereference holds.
        if (CoversJapanese(*face)) return face;
        error = named + ", which has no Japanese glyphs (" + kJapaneseProbe + ")";
        return std::nullopt;
    };
    if (!environmentValue.empty()) {
        const std::string named = "RERAD_FONT names \"" + environmentValue + "\"";
        // A relative file name counts from the working directory here, but from the resources
        // folder for the settings value below.
        if (auto face = Named(environmentValue, std::filesystem::current_path())) return japanese(face, named);
        error = named + ", which is neither a font file nor an installed face";
        return std::nullopt;
    }
    if (!settingsValue.empty()) {
        const std::string named = "the \"font\" of Settings/build.json names \"" + settingsValue + "\"";
        if (auto face = Named(settingsValue, resourcesDir)) return japanese(face, named);
        error = named + ", which is neither a font file under " + resourcesDir.string() + " nor an installed face";
        return std::nullopt;
    }
    if (auto face = BestJapaneseFace()) return face;
    error = "no Japanese font is installed: install fonts-noto-cjk, or name a font file or face in "
            "RERAD_FONT or in the \"font\" of Settings/build.json";
    return std::nullopt;
}

}  // namespace platform::sdl
