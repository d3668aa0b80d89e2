/*
 * Takes table cells apart into pieces and numbers, without failing on malformed text.
 */
#include "game/data/Fields.h"

#include <algorithm>
#include <charconv>

namespace nivaro {

std::vector<std::string> splitFields(std::string_view text, char separator) {
    // Starting with one empty piece makes an empty text yield one piece, and "a||b" yield "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::vector<std::string> splitList(std::string_view text) {
    if (text.empty() || text == "null")
        return {};
    return splitFields(text);
}

int leadingInt(std::string_view text) {
    // A blank text finds no position, which the minimum turns into its full length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    // `from_chars` takes a minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    // On failure the value stays 0; "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string inCapitals(std::string text) {
    for (char& character : text)
        if (character >= 'a' && character <= 'z')
            character += 'A' - 'a';
    return text;
}

} // namespace nivaro
