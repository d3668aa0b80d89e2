#include "engine/io/JsonDocument.h"

#include <rapidjson/error/en.h>

namespace nivaro {
namespace {

/// RapidJSON 1.1 overflows on a negative exponent of ten digits, and then reads far outside its table of powers.
bool hasEndlessExponent(std::string_view bytes) {
    constexpr std::size_t mostDigits = 8;
    bool inText = false;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '"') {
            inText = !inText;
        } else if (inText) {
            at += bytes[at] == '\\';
        } else if (bytes[at] == '-' && at > 0 && (bytes[at - 1] == 'e' || bytes[at - 1] == 'E')) {
            const std::string_view digits = bytes.substr(at + 1, mostDigits + 1);
            if (digits.size() > mostDigits && digits.find_first_not_of("0123456789") == std::string_view::npos)
                return true;
        }
    }
    return false;
}

} // namespace

std::string parseJson(std::string_view bytes, rapidjson::Document& document) {
    document.SetNull();
    if (hasEndlessExponent(bytes))
        return "An exponent is too long.";
    // Parsing without recursion keeps deep nesting from overflowing the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
    return document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError()) : "";
}

} // namespace nivaro
