/*
 * Decodes UTF-8 by the number of leading one bits in each first byte: none for ASCII, 2 to 4 for
 * the length of a longer sequence.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace nivaro {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        // Stops before a byte that continues nothing, which then starts a character itself: E2 41
        // gives U+FFFD and "A".
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read)
            character = character << 6 | (text[at++] & 0x3f);
        characters += length == 0 || (length >= 2 && length <= 4 && read == length) ? character : U'\ufffd';
    }
    return characters;
}

} // namespace nivaro
