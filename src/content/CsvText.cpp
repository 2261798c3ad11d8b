/*
 * Splits table text into lines and lines into fields, as views that stay valid only while the
 * source text does, and expands written line breaks in a copied field.
 */
#include "content/CsvText.h"

#include <utility>

namespace content {

std::vector<std::string_view> SplitCsvLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // "\r\n" counts as one break: "a\r\n\nb" gives "a", "" and "b", because the second "\n"
        // ends a blank line.
        bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

std::vector<std::string_view> SplitCsvFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        std::size_t comma = line.find(',', start);
        // Without a further comma the count is larger than what remains, and substr stops at the
        // end; "a," gives "a" and "".
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

void ExpandLineBreaks(std::string& field) {
    if (field.find("\\n") == std::string::npos) return;
    std::string expanded;
    expanded.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
            expanded += '\n';
            // Skips the 'n' just consumed; a backslash before anything else is kept.
            ++i;
        } else {
            expanded += field[i];
        }
    }
    field = std::move(expanded);
}

}  // namespace content
