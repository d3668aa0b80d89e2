#pragma once

#include <string>
#include <string_view>

namespace nivaro {

/// The language of the device. Texts exist in the first two; any other mostly reads English.
enum class Language { english, chinese, other };

/// Takes a code or a locale name: "en", "zh-TW", "fr_FR.UTF-8". English at first.
void setLanguage(std::string_view code);

Language language();
/// The language alone, in lower case: "en", "zh", "fr".
const std::string& languageCode();
bool isChinese();
/// Chinese as it is written in Taiwan, Hong Kong and Macao.
bool isTraditionalChinese();

inline const char* localized(const char* english, const char* chinese) {
    return isChinese() ? chinese : english;
}

inline std::string localized(std::string_view english, std::string_view chinese) {
    return std::string(isChinese() ? chinese : english);
}

} // namespace nivaro
