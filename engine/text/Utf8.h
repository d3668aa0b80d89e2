#pragma once

#include <string>
#include <string_view>

namespace nivaro {

/// Bytes that are no UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);

} // namespace nivaro
