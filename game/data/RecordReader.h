#pragma once

#include "game/data/Records.h"

#include <string>
#include <string_view>

namespace nivaro {

/// A cursor over the unscrambled data file. From the first field that is cut short or has a negative length it is
/// `damaged()`, and reads only zeros and empty texts.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : rest(bytes) {}

    bool damaged() const { return damaged_; }
    std::string_view unread() const { return rest; }

    int integer();
    float real();
    std::string text();
    /// Chinese first.
    BilingualText bilingual();
    /// An integer with red in its lowest byte.
    Color color();

    void skipIntegers(int count = 1);
    void skipTexts(int count = 1);

private:
    std::string_view take(int length);
    std::string_view textBytes();
    unsigned littleEndian(int length);

    std::string_view rest;
    bool damaged_ = false;
};

} // namespace nivaro
