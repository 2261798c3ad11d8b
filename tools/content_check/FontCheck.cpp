/*
 * Looks up the characters of the content's text files in one font face through FreeType and
 * reports those without a glyph. Run opens the library, finds the face by its family name, then
 * walks the files line by line, decoding UTF-8 into code points. A library or face that cannot be
 * opened ends the check with one problem, since nothing could be looked up. The set of characters
 * already reported is shared by all files.
 */
#include "FontCheck.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <utf8.h>

namespace content_check {

namespace {

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// The face of that family in a font file or collection, or nullptr.
Face OpenFace(FT_Library library, const std::filesystem::path& file, const std::string& family) {
    // A collection holds several faces, and their number is known only once one is open, so the
    // count is tested at the bottom of the loop. An index that cannot be opened ends the search
    // too.
    for (FT_Long index = 0;; ++index) {
        FT_Face raw = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &raw) != 0) return nullptr;
        Face face(raw);
        if (face->family_name && family == face->family_name) return face;
        if (index + 1 >= face->num_faces) return nullptr;
    }
}

// The files the game reads as text.
std::vector<std::filesystem::path> TextFiles(const std::filesystem::path& root) {
    static const std::set<std::string> kTextExtensions = {".csv", ".json", ".txt", ".yarn"};
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec))
        if (it->is_regular_file(ec) && kTextExtensions.count(it->path().extension().string()))
            files.push_back(it->path());
    // Directory iteration has no fixed order; sorting keeps the first place reported for a
    // character the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

bool IsLayout(char32_t c) { return c == '\n' || c == '\r' || c == '\t' || c == 0xFEFF; }

std::string Hex(char32_t c) {
    std::ostringstream out;
    out << "U+" << std::uppercase << std::hex << static_cast<unsigned long>(c);
    return out.str();
}

}  // namespace

void FontCheck::Run() {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        problems.Add(fontFile.string(), 0, "FreeType does not start");
        return;
    }
    // Declared before face so that it is destroyed after it: closing the library frees its faces,
    // and FT_Done_Face must not run on a freed one.
    Library library(rawLibrary);
    Face face = OpenFace(library.get(), fontFile, faceName);
    if (!face) {
        problems.Add(fontFile.string(), 0, "has no face \"" + faceName + "\" for the web version's font: install fonts-noto-cjk");
        return;
    }
    std::set<char32_t> reported;
    for (const auto& path : TextFiles(root)) {
        std::ifstream in(path, std::ios::binary);
        const std::string name = path.lexically_relative(root).generic_string();
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            if (!utf8::is_valid(line.begin(), line.end())) continue;  // the loaders report it
            for (auto it = line.begin(); it != line.end();) {
                const char32_t c = utf8::next(it, line.end());
                // Glyph index 0 is FreeType's answer for a character the face does not map.
                if (IsLayout(c) || reported.count(c) || FT_Get_Char_Index(face.get(), c) != 0) continue;
                reported.insert(c);
                std::string shown;
                utf8::append(c, std::back_inserter(shown));
                problems.Add(name, lineNumber, "「" + shown + "」 (" + Hex(c) + ") is not in " + faceName +
                                                   ", so the web version would draw it as a box");
            }
        }
    }
}

}  // namespace content_check
