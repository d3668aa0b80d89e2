#include "engine/io/Language.h"

#include "engine/core/Services.h"

#include <algorithm>
#include <cctype>

namespace nivaro {
namespace {

struct Locale {
    std::string code = "en";
    bool traditional = false;
};

} // namespace

void setLanguage(std::string_view code) {
    std::string name(code.substr(0, code.find_first_of(".@")));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return c == '_' ? '-' : std::tolower(c); });
    const auto has = [&](std::string_view tag) { return name.find(tag) != std::string::npos; };

    auto& locale = service<Locale>();
    locale.code = name.substr(0, name.find('-'));
    if (locale.code.empty() || locale.code == "c" || locale.code == "posix")
        locale.code = "en";
    locale.traditional = isChinese() && !has("-hans") && (has("-hant") || has("-tw") || has("-hk") || has("-mo"));
}

Language language() {
    if (isChinese())
        return Language::chinese;
    return languageCode() == "en" ? Language::english : Language::other;
}

const std::string& languageCode() {
    return service<Locale>().code;
}

bool isChinese() {
    return languageCode() == "zh";
}

bool isTraditionalChinese() {
    return service<Locale>().traditional;
}

} // namespace nivaro
