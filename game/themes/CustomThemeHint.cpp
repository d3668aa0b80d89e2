#include "game/themes/CustomThemeHint.h"

#include "engine/draw/NineSlice.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/shell/Fonts.h"
#include "game/shell/WindowShape.h"

namespace nivaro {
namespace {

constexpr const char* dueKey = "SHOW_CUSTOM_THEME_HINE";
constexpr const char* panelPicture = "ui/theme/theme_playBg.png";
constexpr Color pink{253, 162, 161};
constexpr Color ink{35, 27, 51};

} // namespace

bool CustomThemeHint::isDue() {
    return settings().getBool(dueKey, true);
}

void CustomThemeHint::neverShowAgain() {
    settings().setBool(dueKey, false);
}

CustomThemeHint::CustomThemeHint() : Layout(windowSize(), colors::black.withAlpha(125)) {
    setTouchEnabled(true);
    const Vec2 top{width() / 2, height() + (isTablet() ? 70.f : 0.f)};

    auto& message = add<Label>(
        {.at = top - Vec2{0, 220}, .z = 3, .color = ink},
        localized("Click here to create your own theme from Photos or Camera", "试试用你的靓照来作为主题背景吧"),
        fonts::body, 40);
    message.setWrapWidth(380);

    add<Sprite>({.at = {width() - 105, height() - 130}}, "ui/theme/zdy_duihuakuang_01.png");
    const Vec2 middle = top - Vec2{0, 255};
    add<NineSlice>({.at = middle}, panelPicture, Size{536, message.height() + 160});
    add<NineSlice>({.at = middle, .color = pink}, panelPicture, Size{506, message.height() + 130});

    auto& ok =
        add<Button>({.at = {middle.x + 195, message.boundingBox().y - 60}, .color = colors::black, .opacity = 40},
                    "image/universal/corner_10.png", Size{80, 50});
    ok.add<Label>({.at = ok.size().centre(), .color = ink}, "OK", fonts::body, 40);
    ok.onTap([this] {
        neverShowAgain();
        remove();
    });
}

} // namespace nivaro
