// The table loader on any text: it may refuse a table (TableError), never crash.
// The input replaces one of the eight tables of a valid set; its first byte picks which.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzWorkDir.h"
#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/CsvReader.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TableError.h"
#include "content/TalkDatabase.h"
#include "platform/Resources.h"

namespace {

// Feeds the CSV table loader one damaged table among valid ones. The first input byte picks a path
// from kTables and the rest becomes that file's content, in a work folder that WorkDir fills once
// with the valid set. The folder is shared by the inputs of a run, so each one must put the valid
// file back before the next starts.
const std::array<const char*, 8> kTables = {
    content::CsvReader::kOptionPath,         content::CsvReader::kMonsterPath,
    content::CsvReader::kMonsterCardPath,    content::CsvReader::kBattleItemCardPath,
    content::CsvReader::kFieldItemCardPath,  content::CsvReader::kActionCardPath,
    content::CsvReader::kAxeCardPath,        content::CsvReader::kTalkPath};

std::filesystem::path WorkDir() {
    static const auto dir = [] {
        // FuzzWorkDir hands out an empty folder, so the copy meets no older files. The static
        // initializer makes this happen once per process.
        const auto& d = FuzzWorkDir("tables");
        std::filesystem::copy(RERAD_VALID_TABLES, d, std::filesystem::copy_options::recursive);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to pick a table with, and size - 1 below would wrap around.
    if (size == 0) return 0;
    const auto dir = WorkDir();
    // A first byte of 10 gives 10 % 8 = 2, the monster card table.
    const char* table = kTables[data[0] % kTables.size()];
    const auto file = dir / (std::string(table) + ".csv");
    const auto original = dir / (std::string(table) + ".orig");
    // Taken the first time a table is picked, while the file still holds its valid content.
    if (!std::filesystem::exists(original)) std::filesystem::copy_file(file, original);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1),
                                                                 static_cast<std::streamsize>(size - 1));

    content::OptionDatabase options;
    content::MonsterDatabase monsters;
    content::MonsterCardDatabase monsterCards;
    content::BattleItemCardDatabase battleItems;
    content::FieldItemCardDatabase fieldItems;
    content::ActionCardDatabase actionCards;
    content::AxeCardDatabase axeCards;
    content::TalkDatabase talks;
    options.Awake();  // cards read their crystals through the claimed instance
    content::CsvReader reader({&options, &monsters, &monsterCards, &battleItems, &fieldItems, &actionCards, &axeCards,
                               &talks});
    try {
        reader.LoadAll(platform::Resources(dir));
    } catch (const content::TableError&) {
    }
    // Comes after the catch, so it runs for a refused table too.
    options.OnDestroy();
    std::filesystem::copy_file(original, file, std::filesystem::copy_options::overwrite_existing);
    return 0;
}
