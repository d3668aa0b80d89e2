/*
 * Decodes the fields of the data file one after another. All reads go through take, which alone
 * moves the cursor and sets the damage mark, so callers can read a whole row and check damaged()
 * afterwards.
 */
#include "game/data/RecordReader.h"

#include <bit>

namespace nivaro {

int RecordReader::integer() {
    return static_cast<int>(littleEndian(4));
}

float RecordReader::real() {
    return std::bit_cast<float>(littleEndian(4));
}

std::string RecordReader::text() {
    return std::string(textBytes());
}

BilingualText RecordReader::bilingual() {
    // Braced initialisers run from left to right, which guarantees that the Chinese text is read
    // first.
    return {.chinese = text(), .english = text()};
}

Color RecordReader::color() {
    const int packed = integer();
    return {packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff};
}

void RecordReader::skipIntegers(int count) {
    take(4 * count);
}

void RecordReader::skipTexts(int count) {
    for (int i = 0; i < count; ++i)
        textBytes();
}

std::string_view RecordReader::take(int length) {
    if (length < 0 || static_cast<std::size_t>(length) > rest.size())
        damaged_ = true;
    // The mark is never cleared, so one bad length also ends the reads after it.
    if (damaged_)
        return {};
    const std::string_view bytes = rest.substr(0, length);
    rest.remove_prefix(length);
    return bytes;
}

std::string_view RecordReader::textBytes() {
    // The length is signed: the bytes FF FF mean -1, which take rejects.
    return take(static_cast<std::int16_t>(littleEndian(2)));
}

unsigned RecordReader::littleEndian(int length) {
    unsigned value = 0;
    int shift = 0;
    // The bytes 2C 01 give 44 + 256 = 300. Reading them as unsigned keeps values above 127 from
    // turning negative.
    for (const unsigned char byte : take(length)) {
        value |= static_cast<unsigned>(byte) << shift;
        shift += 8;
    }
    return value;
}

} // namespace nivaro
