/*
 * Checks with a table of locale codes that setLanguage() decides both language queries and the
 * text localized() picks. The region alone does not decide: en_HK is not Chinese, and zh-Hans-HK
 * is not traditional despite its HK.
 */
#include "engine/io/Language.h"

#include "engine/core/Services.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

TEST(Language, IsReadFromCodesAndLocaleNames) {
    const ServiceScope scope;
    const struct {
        const char* code;
        bool chinese;
        bool traditional;
    } cases[] = {{"C.UTF-8", false, false}, {"en_HK", false, false},     {"zh_CN.UTF-8", true, false},
                 {"zh-TW", true, true},     {"zh-Hans-HK", true, false}, {"fr_FR@euro", false, false}};
    for (const auto& [code, chinese, traditional] : cases) {
        setLanguage(code);
        EXPECT_EQ(isChinese(), chinese) << code;
        EXPECT_EQ(isTraditionalChinese(), traditional) << code;
        EXPECT_STREQ(localized("Play", "开始"), chinese ? "开始" : "Play") << code;
    }
}

} // namespace
} // namespace nivaro
