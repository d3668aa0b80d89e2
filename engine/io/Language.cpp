/*
 * Reduces a locale name to two flags, kept in one shared service, which the two queries read back.
 */
#include "engine/io/Language.h"

#include "engine/core/Services.h"

#include <algorithm>
#include <cctype>

namespace nivaro {
namespace {

struct Locale {
    bool chinese = false;
    bool traditional = false;
};

} // namespace

void setLanguage(std::string_view code) {
    std::string name(code.substr(0, code.find_first_of(".@")));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return c == '_' ? '-' : std::tolower(c); });
    const auto has = [&](std::string_view tag) { return name.find(tag) != std::string::npos; };

    auto& locale = service<Locale>();
    locale.chinese = name == "zh" || name.starts_with("zh-");
    // A script tag outweighs the region: "zh-Hans-HK" is not traditional though it names Hong
    // Kong, while "zh_TW.UTF-8", by now "zh-tw", is.
    locale.traditional = locale.chinese && !has("-hans") && (has("-hant") || has("-tw") || has("-hk") || has("-mo"));
}

bool isChinese() {
    return service<Locale>().chinese;
}

bool isTraditionalChinese() {
    return service<Locale>().traditional;
}

} // namespace nivaro
