#pragma once

#include <string>
#include <string_view>

namespace nivaro {

/// Takes a code or a locale name: "en", "zh-TW", "fr_FR.UTF-8". Whatever is not Chinese reads English.
void setLanguage(std::string_view code);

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
