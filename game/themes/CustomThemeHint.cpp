#include "game/themes/CustomThemeHint.h"

#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/shell/Fonts.h"
#include "game/shell/WindowShape.h"

namespace nivaro {
namespace {

constexpr const char* dueKey = "SHOW_CUSTOM_THEME_HINE";
constexpr Color pink{253, 162, 161};
constexpr Color ink{35, 27, 51};

/// The button picture's look as plain shapes at any size: a white rounded plate on a grey one that shows 7 points
/// below it. Software GL fills them several times faster than it samples the stretched picture.
void addPlate(Node& parent, Vec2 middle, Size size, Color tint) {
    constexpr float radius = 30, lip = 7;
    constexpr Color lipGrey{207, 207, 207};
    // Half a point inside the edges, where the smoothed rim is half covered, as the picture's edge pixels were.
    constexpr float inset = 0.5f;
    auto& plate = parent.add<DrawNode>({.at = middle, .anchor = anchor::centre, .color = tint});
    plate.setSize(size);
    // Only its foot shows, below the white one's rounded corners.
    plate.drawRoundedRect(Rect{0, 0, size.width, lip + 2 * radius}.expanded(-inset), radius - inset, lipGrey);
    plate.drawRoundedRect(Rect{0, lip, size.width, size.height - lip}.expanded(-inset), radius - inset, colors::white);
}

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
    addPlate(*this, middle, Size{536, message.height() + 160}, colors::white);
    addPlate(*this, middle, Size{506, message.height() + 130}, pink);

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
