#include "engine/io/Language.h"

#include "engine/core/Services.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

TEST(Language, IsReadFromCodesAndLocaleNames) {
    const ServiceScope scope;
    const struct {
        const char* code;
        Language expected;
        bool traditional;
    } cases[] = {{"C.UTF-8", Language::english, false},     {"en_HK", Language::english, false},
                 {"zh_CN.UTF-8", Language::chinese, false}, {"zh-TW", Language::chinese, true},
                 {"zh-Hans-HK", Language::chinese, false},  {"fr_FR@euro", Language::other, false}};
    for (const auto& [code, expected, traditional] : cases) {
        setLanguage(code);
        EXPECT_EQ(language(), expected) << code;
        EXPECT_EQ(isTraditionalChinese(), traditional) << code;
        EXPECT_STREQ(localized("Play", "开始"), expected == Language::chinese ? "开始" : "Play") << code;
    }
}

} // namespace
} // namespace nivaro
