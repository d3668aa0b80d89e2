#pragma once

#include <string>
#include <string_view>

namespace nivaro {

/// Takes a command line apart from the left. What is absent or malformed is thrown as `std::runtime_error`.
class Words {
public:
    explicit Words(std::string_view line) : remaining(line) {}

    bool atEnd() const;
    /// Insists that nothing is left.
    void finish();

    std::string word();
    /// A word, or a JSON string.
    std::string key();
    int integer();
    /// An integer that is not negative.
    int count();
    float real();
    /// 0, 1, false or true.
    bool flag();
    /// Everything after the one blank that ends the last word.
    std::string rest();

private:
    void skipBlanks();

    std::string_view remaining;
};

} // namespace nivaro
