#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// The tables' text format: no quoting and no trimming, so a field can never hold a comma.

// Lines end at "\n", "\r" or "\r\n"; a break at the very end does not start an empty line,
// but a blank line inside the text is a line of its own.
std::vector<std::string_view> SplitCsvLines(std::string_view text);

// Every ',' separates two fields, so "a,,b" is three fields and "" is one.
std::vector<std::string_view> SplitCsvFields(std::string_view line);

// The card and crystal tables write a line break inside a field as the two characters '\' 'n'.
void ExpandLineBreaks(std::string& field);

}  // namespace content
