#include "BodyCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace content_check {

namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

}  // namespace

void BodyCheck::Run() {
    std::ifstream in(table, std::ios::binary);
    if (!in) {
        Report(0, "body table is missing");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Check(text.str());
}

void BodyCheck::Report(int line, const std::string& message) { problems.Add(table.string(), line, message); }

void BodyCheck::Check(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::map<std::string, int> rowOf;                        // monster name -> line
    std::map<std::string, std::vector<std::string>> served;  // body -> monsters, in table order
    int line = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        // Without a final newline end is text.size(), so start passes the size and the loop stops
        // after the last row.
        start = end + 1;
        if (++line == 1) {
            if (Trimmed(row) != "name,body") Report(line, "expected the header name,body");
            continue;
        }
        if (Trimmed(row).empty()) continue;
        const std::size_t comma = row.find(',');
        const std::string name = Trimmed(row.substr(0, comma));
        const std::string body = comma == std::string_view::npos ? std::string() : Trimmed(row.substr(comma + 1));
        // A second comma stays in body, so "Slime,blob,x" gives the body "blob,x" and is refused
        // here.
        if (name.empty() || body.empty() || body.find(',') != std::string::npos) {
            Report(line, "expected name,body");
            continue;
        }
        if (const auto seen = rowOf.find(name); seen != rowOf.end()) {
            Report(line, name + " has a body already (line " + std::to_string(seen->second) + ")");
            continue;
        }
        // Recorded before the name is looked up, so an unknown name that comes again is reported
        // as a repeat the second time.
        rowOf[name] = line;
        if (std::find(monsterNames.begin(), monsterNames.end(), name) == monsterNames.end()) {
            Report(line, "no monster is named " + name);
            continue;
        }
        auto& monsters = served[body];
        monsters.push_back(name);
        // Equality rather than greater-than reports a body once, on its fourth monster; a fifth
        // adds nothing.
        if (static_cast<int>(monsters.size()) == kMostMonstersPerBody + 1) {
            std::string names;
            for (const std::string& monster : monsters) names += (names.empty() ? "" : ", ") + monster;
            Report(line, "body " + body + " serves more than " + std::to_string(kMostMonstersPerBody) + " monsters (" + names +
                             "): give some of them a body of their own");
        }
    }
    for (std::size_t id = 0; id < monsterNames.size(); ++id)
        if (!rowOf.count(monsterNames[id]))
            Report(0, "monster " + std::to_string(id) + " " + monsterNames[id] + " has no body: add a row");
}

}  // namespace content_check
