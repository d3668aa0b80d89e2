#include "game/menus/browser/BottomButton.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/shell/Fonts.h"

namespace nivaro {

namespace {

struct Look {
    /// In eighths of the window's width.
    int left;
    int width;
    Color color;
    const char* icon;
    const char* english;
    const char* chinese;
    /// How much higher than usual the icon and the word sit, as a share of the bar's height.
    float lift = 0;
};

constexpr Color dusk{81, 76, 145, 76};

/// By kind.
constexpr Look looks[] = {
    {0, 1, dusk, "Icon_back.png", "Back", "返回", 0.03f},
    {1, 2, {221, 89, 186}, "Icon_Favorite.png", "Favorites", "最爱"},
    {3, 2, {92, 165, 186}, "Icon_Assembly.fw.png", "MIXER", "合体"},
    {5, 2, {232, 78, 107}, "Icon_Popular.png", "Top", "流行"},
    {7, 1, dusk, "ui/startMain/Magnifier001.png", "Search", "搜索", 0.03f},
};

} // namespace

float BottomButton::barHeight() {
    return windowSize().height * 0.114f;
}

BottomButton::BottomButton(Kind kind) : kind(kind) {
    const Look& look = looks[static_cast<int>(kind)];
    const float eighth = windowSize().width / 8;
    setX(look.left * eighth);
    setSize({look.width * eighth, barHeight()});
    setBackground(look.color);
    add<Sprite>({.at = size().at({0.5f, 0.563f + look.lift})}, look.icon);
    add<Label>({.at = size().at({0.5f, 0.223f + look.lift})}, localized(look.english, look.chinese), fonts::title(), 24)
        .shrinkToWidth(width() - 8);
}

} // namespace nivaro
