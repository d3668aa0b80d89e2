#pragma once

#include <string_view>

namespace nivaro {

/// Whether this is one of the few files that the game asks for and that are meant not to exist.
bool isMeantToBeAbsent(std::string_view file);

} // namespace nivaro
