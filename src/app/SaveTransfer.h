#pragma once

#include <iosfwd>

#include "app/AppOptions.h"

namespace app {

// --export-save SLOT FILE: the slot as a save code in FILE. Exit code 0, or 1 with a reason.
int RunExportSave(const AppOptions& options, std::ostream& out, std::ostream& err);
// --import-save FILE SLOT: shows what the code holds, asks on `in` before replacing a slot
// that holds a game, and writes the save file as the game does (the old one kept as .bak).
// Nothing is written for a damaged code, a refused question or an unreadable save file.
int RunImportSave(const AppOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
