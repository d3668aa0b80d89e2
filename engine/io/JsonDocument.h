#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace nivaro {

/// Parses JSON from anywhere, however hostile. The answer is why it is damaged, or empty; a damaged document is null.
std::string parseJson(std::string_view bytes, rapidjson::Document& document);

} // namespace nivaro
