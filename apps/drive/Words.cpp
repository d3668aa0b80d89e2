/*
 * Splits one command line into typed arguments by eating it from the front. The readers share the
 * view `remaining` and remove from it what they take, so the order of calls is the order of the
 * arguments; numbers and flags are read through `word`. The view does not own its characters, so
 * the line must outlive the object.
 */
#include "apps/drive/Words.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace nivaro {
namespace {

constexpr std::string_view blanks = " \t";

template <class Number>
Number parse(const std::string& word, const char* expected) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word has to be used up, so '12x' fails though 12 was read. The last test turns
    // away 'inf' and 'nan', which `from_chars` accepts for a float.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        throw std::runtime_error(fmt::format("'{}' is not {}", word, expected));
    return number;
}

} // namespace

bool Words::atEnd() const {
    return remaining.find_first_not_of(blanks) == std::string_view::npos;
}

void Words::finish() {
    if (!atEnd())
        throw std::runtime_error(fmt::format("unexpected '{}'", word()));
}

std::string Words::word() {
    if (atEnd())
        throw std::runtime_error("an argument is missing");
    skipBlanks();
    const std::string taken(remaining.substr(0, remaining.find_first_of(blanks)));
    remaining.remove_prefix(taken.size());
    return taken;
}

std::string Words::key() {
    skipBlanks();
    if (!remaining.starts_with('"'))
        return word();
    // Parsing stops right after the closing quote, and `Tell` gives the bytes to drop. For `"a b"
    // 5` that is 5 bytes, which leaves ` 5` for the next reader.
    rapidjson::MemoryStream stream(remaining.data(), remaining.size());
    rapidjson::Document parsed;
    if (parsed.ParseStream<rapidjson::kParseStopWhenDoneFlag>(stream).HasParseError())
        throw std::runtime_error("the key is not a well-formed JSON string");
    remaining.remove_prefix(stream.Tell());
    return {parsed.GetString(), parsed.GetStringLength()};
}

int Words::integer() {
    return parse<int>(word(), "an integer");
}

int Words::count() {
    const int number = integer();
    if (number < 0)
        throw std::runtime_error(fmt::format("'{}' is negative", number));
    return number;
}

float Words::real() {
    return parse<float>(word(), "a number");
}

bool Words::flag() {
    const std::string taken = word();
    if (taken != "0" && taken != "1" && taken != "false" && taken != "true")
        throw std::runtime_error(fmt::format("'{}' is neither 0 nor 1", taken));
    return taken == "1" || taken == "true";
}

std::string Words::rest() {
    // Drops just one blank: after the word of `say  hi` the result is ` hi`, with the second blank
    // kept.
    remaining.remove_prefix(remaining.empty() ? 0 : 1);
    return std::string(std::exchange(remaining, {}));
}

void Words::skipBlanks() {
    // With nothing but blanks left the search gives `npos`, which `min` turns into the full
    // length.
    remaining.remove_prefix(std::min(remaining.find_first_not_of(blanks), remaining.size()));
}

} // namespace nivaro
