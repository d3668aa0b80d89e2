#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

/// The pieces between separators, empty ones included; a text without a separator is one piece.
std::vector<std::string> splitFields(std::string_view text, char separator = '|');

/// A table cell that holds a list: as `splitFields`, but an empty text and "null" have no pieces.
std::vector<std::string> splitList(std::string_view text);

/// The decimal number that starts the text, after spaces and a sign; 0 when there is none or it is too large.
int leadingInt(std::string_view text);

/// Only the letters a to z change.
std::string inCapitals(std::string text);

} // namespace nivaro
