/*
 * Turns .yarn scene files into nodes of dialogue steps and checks those steps against one screen's
 * operation table. Loading finds the files, parses them one after another into a single shared
 * DialogueScript, and checks it after the last file, so a jump may lead to a node of a later file.
 * Parsing throws at the first fault it meets, while checking collects faults and leaves the
 * throwing to the loader. Checking also writes to the steps: it stores the integer arguments that
 * the runner later hands to operations, so a script that is parsed but not checked is not ready to
 * play.
 */
#include "platform/dialogue/DialogueScript.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <sstream>

#include "platform/ContentError.h"
#include "platform/FileStore.h"
#include "platform/dialogue/DialogueRunner.h"

namespace platform {

namespace {

// Past these a script is not a scene any more; they keep a hostile file from costing more
// than a clear error.
constexpr std::size_t kLongestLine = 4000;  // bytes
constexpr int kDeepestNesting = 16;         // option blocks inside option blocks
constexpr float kLongestWait = 600;         // seconds

// One non-blank line of a node's body.
struct BodyLine {
    int number = 0;
    int indent = 0;  // columns of leading spaces
    std::string_view content;
};

// Recursive descent over one source text. The text is first cut into lines, then each node's body
// is reduced to its non-blank, non-comment lines, and indentation alone decides which steps belong
// to an option. The lines are views into the source, so the source must outlive Run(); titles and
// step texts are copied out as strings and do not depend on it afterwards.
class Parser {
public:
    Parser(std::string_view source, const std::string& file, DialogueScript& script)
        : source(source), file(file), script(script) {}

    void Run() {
        // A UTF-8 byte order mark is not white space to Trim, so left in place it would become
        // part of the first header key, and "title" would not be recognised.
        if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
        SplitLines();
        std::size_t i = 0;
        while (i < lines.size()) {
            std::string_view text = Trim(lines[i]);
            if (text.empty() || text.starts_with("//")) {
                ++i;
                continue;
            }
            // Moves i past the node's closing "===", so the loop goes on with whatever follows the
            // node.
            ParseNode(i);
        }
    }

private:
    [[noreturn]] void Fail(int line, int column, const std::string& reason) const {
        throw DialogueScriptError({file, line, column, reason});
    }

    // The result is still a view into the same buffer. Column() depends on that, as it compares
    // the data pointers of a line and of a part of it.
    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }

    // Checks UTF-8 and length line by line, so a fault is reported where it stands.
    void SplitLines() {
        std::size_t start = 0;
        int number = 1;
        // With <= a text that ends in a newline yields one more, empty line: "a\n" gives "a" and
        // "". An empty source likewise gives one empty line. Blank lines are kept here because
        // Number() derives the line number from the index.
        while (start <= source.size()) {
            std::size_t end = source.find('\n', start);
            if (end == std::string_view::npos) end = source.size();
            std::string_view line = source.substr(start, end - start);
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (line.size() > kLongestLine)
                Fail(number, 1, "line is longer than " + std::to_string(kLongestLine) + " bytes");
            if (int bad = InvalidUtf8Column(line)) Fail(number, bad, "invalid UTF-8");
            lines.push_back(line);
            start = end + 1;
            ++number;
        }
    }

    // The 1-based column of the first byte that is not valid UTF-8, or 0.
    static int InvalidUtf8Column(std::string_view s) {
        int column = 1;
        for (std::size_t i = 0; i < s.size(); ++column) {
            const auto c = static_cast<unsigned char>(s[i]);
            // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
            // a character, such as a stray continuation byte. For example 0xE3 >> 4 is 0xE, so
            // three bytes are expected, and 0x7F >> 3 below keeps the low four bits of the lead
            // byte as payload.
            int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
            if (length == 0 || i + length > s.size()) return column;
            char32_t cp = length == 1 ? c : c & (0x7F >> length);
            for (int k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(s[i + k]);
                if ((next & 0xC0) != 0x80) return column;
                cp = (cp << 6) | (next & 0x3F);
            }
            // Well-formed bytes can still be invalid: 0xC0 0x80 decodes to 0, which fits in one
            // byte and so is overlong. Surrogates and values above 0x10FFFF are refused as well.
            const bool overlong = (length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
            if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return column;
            i += length;
        }
        return 0;
    }

    // Columns count characters, as an editor shows them.
    static int Column(std::string_view line, std::string_view part) {
        int column = 1;
        // Continuation bytes are not counted, so a three-byte character advances the column by
        // one. The part must be a view into the line, otherwise the pointer comparison means
        // nothing.
        for (const char* p = line.data(); p < part.data(); ++p)
            if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++column;
        return column;
    }

    int Number(std::size_t index) const { return static_cast<int>(index) + 1; }

    // On entry i is at the node's first header line, on return just after its "===". Header keys
    // other than "title" are accepted and ignored. A missing "---" or "===" is reported at the
    // header line, since the end of the file would not show which node is open.
    void ParseNode(std::size_t& i) {
        const int headerLine = Number(i);
        std::string title;
        for (;; ++i) {
            if (i >= lines.size()) Fail(headerLine, 1, "node header without \"---\"");
            std::string_view text = Trim(lines[i]);
            if (text.empty() || text.starts_with("//")) continue;
            if (text == "---") break;
            const std::size_t colon = text.find(':');
            if (colon == std::string_view::npos)
                Fail(Number(i), Column(lines[i], text), "expected \"title: NAME\", \"key: value\" or \"---\"");
            if (Trim(text.substr(0, colon)) == "title") {
                title = std::string(Trim(text.substr(colon + 1)));
                if (title.empty()) Fail(Number(i), Column(lines[i], text), "empty node title");
                if (title.find(' ') != std::string::npos) Fail(Number(i), Column(lines[i], text), "node title with a space");
            }
        }
        if (title.empty()) Fail(headerLine, 1, "node without \"title:\"");
        ++i;
        std::vector<BodyLine> body;
        for (;; ++i) {
            if (i >= lines.size()) Fail(headerLine, 1, "node \"" + title + "\" is not closed with \"===\"");
            std::string_view raw = lines[i];
            std::string_view text = Trim(raw);
            if (text == "===") break;
            if (text.empty() || text.starts_with("//")) continue;
            // Always finds a character, because lines that trim to nothing were passed over above.
            // A tab straight after the leading spaces is refused since its width is not defined,
            // and indent counts columns.
            const std::size_t indent = raw.find_first_not_of(' ');
            if (raw[indent] == '\t') Fail(Number(i), static_cast<int>(indent) + 1, "indent with spaces, not tabs");
            body.push_back({Number(i), static_cast<int>(indent), text});
        }
        ++i;
        DialogueNode node{title, file, headerLine, {}};
        std::size_t at = 0;
        node.body = ParseBlock(body, at, body.empty() ? 0 : body.front().indent, 0);
        // try_emplace leaves an existing node untouched, so on a duplicate title the iterator
        // gives the place of the first definition, which may be in another file parsed into the
        // same script.
        auto [it, added] = script.nodes.try_emplace(title, std::move(node));
        if (!added)
            Fail(headerLine, 1,
                 "node \"" + title + "\" is already defined at " + it->second.file + ":" + std::to_string(it->second.line));
    }

    // Reads steps at exactly this indent and returns at the first line with less, leaving `at` on
    // it for the caller. With an option at indent 0 and its body at 4, a line at 2 ends the body,
    // is no further option, and is then refused by the outer block as an unexpected indent.
    std::vector<DialogueStep> ParseBlock(const std::vector<BodyLine>& body, std::size_t& at, int indent, int depth) {
        // The node's own body has depth 0, so sixteen option bodies may be nested and the
        // seventeenth fails. This bounds the recursion here and in CheckSteps. body[at] exists
        // whenever the depth is above 0, because ParseOptions descends only after finding a deeper
        // line.
        if (depth > kDeepestNesting) Fail(body[at].number, body[at].indent + 1, "options nested too deeply");
        std::vector<DialogueStep> steps;
        while (at < body.size() && body[at].indent >= indent) {
            const BodyLine& line = body[at];
            if (line.indent > indent) Fail(line.number, line.indent + 1, "unexpected indent");
            if (line.content.starts_with("->")) {
                steps.push_back(ParseOptions(body, at, indent, depth));
                continue;
            }
            steps.push_back(ParseStep(line));
            ++at;
        }
        return steps;
    }

    // Gathers neighbouring "->" lines of one indent into a single step. The caller has already
    // seen such a line, so the group has at least one option; the runner relies on this when
    // skipping, where it takes the first one unchecked. Blank and comment lines were dropped
    // earlier and do not split a group.
    DialogueStep ParseOptions(const std::vector<BodyLine>& body, std::size_t& at, int indent, int depth) {
        DialogueStep group;
        group.kind = DialogueStep::Kind::Options;
        group.line = body[at].number;
        group.column = indent + 1;
        while (at < body.size() && body[at].indent == indent && body[at].content.starts_with("->")) {
            const BodyLine& line = body[at];
            DialogueStep::Option option;
            option.text = std::string(Trim(line.content.substr(2)));
            option.line = line.number;
            if (option.text.empty()) Fail(line.number, indent + 1, "option without text");
            ++at;
            // The first deeper line sets the indent of the option's body. Without one the body
            // stays empty, and choosing the option carries on after the group.
            if (at < body.size() && body[at].indent > indent)
                option.body = ParseBlock(body, at, body[at].indent, depth + 1);
            group.options.push_back(std::move(option));
        }
        return group;
    }

    DialogueStep ParseStep(const BodyLine& line) {
        DialogueStep step;
        step.line = line.number;
        step.column = line.indent + 1;
        std::string_view text = line.content;
        if (text.starts_with("<<")) {
            if (!text.ends_with(">>") || text.size() < 4) Fail(line.number, step.column, "command not closed with \">>\"");
            ParseCommand(line, Trim(text.substr(2, text.size() - 4)), step);
            return step;
        }
        step.kind = DialogueStep::Kind::Line;
        // "Name: words" gives the speaker; a line with no short name before a colon is narration.
        const std::size_t colon = text.find(':');
        // The limit of 32 is in bytes, so it allows fewer characters when the name is not ASCII.
        // "Meet at 10:30" stays narration because "Meet at 10" contains spaces, whereas "10:30" is
        // read as the speaker "10" saying "30".
        if (colon != std::string_view::npos && colon > 0 && colon <= 32 &&
            Trim(text.substr(0, colon)).find_first_of(" \t") == std::string_view::npos) {
            step.speaker = std::string(Trim(text.substr(0, colon)));
            text = Trim(text.substr(colon + 1));
            if (text.empty()) Fail(line.number, step.column, "line of " + step.speaker + " without words");
        }
        step.text = std::string(text);
        return step;
    }

    void ParseCommand(const BodyLine& line, std::string_view inner, DialogueStep& step) {
        const std::size_t space = inner.find_first_of(" \t");
        const std::string_view name = inner.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(inner.substr(space));
        // rest is measured within the trimmed content, so the indent is added back. In `<<wait
        // 2>>` indented by 4, the 2 is at column 8 of the content and column 12 of the line. It is
        // taken before the quotes are stripped, so it points at the opening quote.
        const int argColumn = rest.empty() ? step.column : Column(line.content, rest) + line.indent;
        if (name.empty()) Fail(line.number, step.column, "empty command");
        if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
            rest = rest.substr(1, rest.size() - 2);
            // Set separately from the text so that `""` counts as an argument that was given but
            // is empty.
            step.hasArgument = true;
        } else if (rest.find_first_of("\" \t") != std::string_view::npos) {
            Fail(line.number, argColumn, "more than one argument (put a text with spaces in double quotes)");
        }
        step.hasArgument = step.hasArgument || !rest.empty();
        step.argument = std::string(rest);
        if (name == "wait") {
            step.kind = DialogueStep::Kind::Wait;
            // A bare wait leaves step.seconds as it was; the runner takes a value below zero as
            // waiting for the last operation's sequence. That is why a written negative number is
            // refused below.
            if (!step.hasArgument) return;
            float seconds = -1;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
            // The end check refuses leftovers such as the "s" in "2s". The range is written as a
            // negated test so that "nan", which from_chars accepts, fails too.
            if (error != std::errc{} || end != rest.data() + rest.size() || !(seconds >= 0 && seconds <= kLongestWait))
                Fail(line.number, argColumn, "wait takes seconds from 0 to " + std::to_string(int(kLongestWait)));
            step.seconds = seconds;
        } else if (name == "jump") {
            step.kind = DialogueStep::Kind::Jump;
            if (rest.empty()) Fail(line.number, step.column, "jump without a node");
            step.text = std::string(rest);
        } else if (name == "stop") {
            step.kind = DialogueStep::Kind::Stop;
            if (step.hasArgument) Fail(line.number, argColumn, "stop takes no argument");
        } else {
            // Any other name is taken as an operation and is looked up only in CheckSteps. The
            // three words above are matched first, so a scene cannot call an operation of the same
            // name.
            step.kind = DialogueStep::Kind::Operation;
            step.text = std::string(name);
        }
    }

    std::string_view source;
    const std::string& file;
    DialogueScript& script;
    std::vector<std::string_view> lines;
};

// Goes through option bodies as well and keeps going after a fault, so one pass can report
// several.
void CheckSteps(std::vector<DialogueStep>& steps, const DialogueNode& node, const DialogueScript& script,
                const DialogueSetup& setup, std::vector<DialogueFault>& faults) {
    auto fault = [&](const DialogueStep& step, const std::string& reason) {
        faults.push_back({node.file, step.line, step.column, reason});
    };
    for (auto& step : steps) {
        using Kind = DialogueStep::Kind;
        if (step.kind == Kind::Options) {
            for (auto& option : step.options) CheckSteps(option.body, node, script, setup, faults);
        } else if (step.kind == Kind::Jump) {
            if (!script.nodes.count(step.text)) fault(step, "jump to a missing node \"" + step.text + "\"");
        } else if (step.kind == Kind::Operation) {
            auto op = std::find_if(setup.operations.begin(), setup.operations.end(),
                                   [&](const DialogueOperation& o) { return o.name == step.text; });
            if (op == setup.operations.end()) {
                fault(step, "unknown operation " + step.text + " on the screen " + setup.screen);
            } else if (op->arg == DialogueArg::None && step.hasArgument) {
                fault(step, step.text + " takes no argument");
            } else if (op->arg != DialogueArg::None && !step.hasArgument) {
                fault(step, step.text + (op->arg == DialogueArg::Text ? " takes a text" : " takes an integer"));
            } else if (op->arg == DialogueArg::Integer) {
                const std::string& a = step.argument;
                // Writes the number into the step, where the runner reads it. Trailing characters,
                // a leading "+" and values too large for an int all end up as the fault below.
                const auto [end, error] = std::from_chars(a.data(), a.data() + a.size(), step.integer);
                if (error != std::errc{} || end != a.data() + a.size())
                    fault(step, step.text + " takes an integer, not \"" + a + "\"");
            }
        }
    }
}

}  // namespace

std::string DialogueFault::Text() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reason;
}

// Adds to the nodes already in script, so calling it for several files merges them. When it
// throws, the nodes completed before the fault remain in script.
void ParseDialogueScript(std::string_view source, const std::string& fileName, DialogueScript& script) {
    Parser(source, fileName, script).Run();
}

std::vector<DialogueFault> CheckDialogueScript(DialogueScript& script, const DialogueSetup& setup) {
    std::vector<DialogueFault> faults;
    for (auto& [title, node] : script.nodes) CheckSteps(node.body, node, script, setup, faults);
    return faults;
}

// An entry names either a directory, whose own .yarn files are taken without descending further,
// or a single file without its extension. The directory is tried first, and if it holds no scripts
// the single file is not looked for.
std::vector<std::filesystem::path> DialogueScriptFiles(const std::string& resourcesRoot, const DialogueSetup& setup) {
    namespace fs = std::filesystem;
    std::vector<fs::path> all;
    for (const std::string& entry : setup.scripts) {
        const fs::path base = fs::path(resourcesRoot) / entry;
        std::vector<fs::path> files;
        std::error_code ec;
        if (fs::is_directory(base, ec)) {
            for (const auto& f : fs::directory_iterator(base, ec))
                if (f.path().extension() == ".yarn") files.push_back(f.path());
            // Directory iteration has no defined order; sorting makes the parse order, and so
            // which of two equal titles counts as the duplicate, the same everywhere.
            std::sort(files.begin(), files.end());
        } else if (fs::path file = fs::path(base).concat(".yarn"); fs::is_regular_file(file, ec)) {
            files.push_back(file);
        }
        // The error codes above are not examined one by one: a missing path or a directory that
        // cannot be opened leaves files empty and ends here.
        if (files.empty()) throw ContentError(base.string() + ": no dialogue scripts (.yarn) for the screen " + setup.screen);
        all.insert(all.end(), files.begin(), files.end());
    }
    return all;
}

std::string ReadDialogueScript(const std::filesystem::path& file) {
    auto read = ReadRegularFile(file);
    if (!read.ok()) throw ContentError(file.string() + ": cannot read the dialogue script (" + read.error + ")");
    return std::move(read.text);
}

DialogueScript LoadDialogueScripts(const std::string& resourcesRoot, const DialogueSetup& setup) {
    DialogueScript script;
    for (const auto& file : DialogueScriptFiles(resourcesRoot, setup))
        ParseDialogueScript(ReadDialogueScript(file), file.string(), script);
    const auto faults = CheckDialogueScript(script, setup);
    // Only the first fault is thrown, in the order script.nodes is walked, which need not be the
    // order in the files. Call CheckDialogueScript directly to get the whole list.
    if (!faults.empty()) throw DialogueScriptError(faults.front());
    return script;
}

}  // namespace platform
