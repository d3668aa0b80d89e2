/*
 * Picks tile colours as two stored settings say, either from a table of single colours or from a
 * set of five-colour palettes. The constructor reads the mode and the number and makes the first
 * draw at once, so a colour is ready before the first tile is asked for. After that,
 * `nextTileColor` either repeats it or, in the per-tile mode, draws again from the same palette.
 * The draws leave their result in `currentTileColor`, so each one replaces what the last one
 * chose.
 */
#include "game/modes/framework/ColorManage.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"

#include <algorithm>

namespace nivaro {
namespace {

// The stored number is the position in this table, so moving a row would change the colours of
// players who have already chosen.
constexpr std::array<ColorManage::Palette, ColorManage::paletteCount> palettes{{
    {{{246, 0, 255}, {0, 174, 255}, {0, 255, 0}, {255, 156, 0}, {255, 0, 0}}},
    {{{244, 80, 173}, {233, 62, 23}, {235, 98, 56}, {172, 38, 62}, {226, 4, 27}}},
    {{{115, 41, 8}, {189, 115, 0}, {255, 153, 0}, {255, 189, 25}, {239, 214, 0}}},
    {{{76, 148, 74}, {43, 188, 47}, {68, 200, 142}, {191, 235, 220}, {67, 205, 179}}},
    {{{0, 74, 123}, {8, 99, 181}, {8, 156, 239}, {107, 222, 255}, {178, 242, 255}}},
    {{{106, 120, 193}, {86, 51, 117}, {163, 138, 196}, {165, 58, 188}, {141, 57, 106}}},
    {{{89, 91, 178}, {135, 162, 249}, {195, 199, 211}, {240, 222, 140}, {238, 214, 20}}},
    {{{131, 221, 219}, {233, 255, 168}, {221, 116, 95}, {202, 205, 102}, {254, 196, 218}}},
    {{{177, 221, 224}, {247, 230, 212}, {255, 187, 150}, {208, 92, 131}, {200, 215, 222}}},
    {{{54, 34, 33}, {211, 186, 172}, {241, 92, 59}, {238, 51, 36}, {255, 219, 159}}},
    {{{253, 241, 193}, {250, 206, 195}, {240, 168, 216}, {113, 80, 87}, {234, 100, 169}}},
}};

// Serves any number outside 0 to 10, such as the 999 that `colorNum` defaults to when a palette
// mode is stored without a number.
constexpr ColorManage::Palette defaultPalette{
    {{168, 187, 90}, {162, 169, 44}, {121, 93, 0}, {209, 136, 25}, {204, 119, 0}}};

// A colour's number is its position here plus 100: {220, 20, 60} is 100 and the last entry is 174.
constexpr std::array<Color, ColorManage::fixedColorCount> fixedColors{{
    {220, 20, 60},   {219, 112, 147}, {255, 105, 180}, {255, 20, 147},  {199, 21, 133},  {218, 112, 214},
    {221, 160, 221}, {238, 130, 238}, {255, 0, 225},   {139, 0, 139},   {186, 85, 211},  {148, 0, 211},
    {75, 0, 130},    {138, 43, 226},  {123, 104, 238}, {106, 90, 205},  {72, 61, 139},   {0, 0, 255},
    {0, 0, 205},     {25, 25, 112},   {0, 0, 139},     {65, 105, 225},  {100, 149, 237}, {176, 196, 222},
    {119, 136, 153}, {30, 144, 255},  {70, 130, 180},  {135, 206, 235}, {0, 191, 255},   {176, 224, 230},
    {95, 158, 160},  {0, 255, 255},   {0, 206, 209},   {47, 79, 79},    {0, 139, 139},   {0, 128, 128},
    {102, 205, 170}, {0, 255, 127},   {60, 179, 113},  {46, 139, 87},   {144, 238, 144}, {50, 205, 50},
    {0, 255, 0},     {34, 139, 34},   {0, 100, 0},     {127, 255, 0},   {173, 255, 47},  {154, 205, 50},
    {107, 142, 35},  {255, 255, 0},   {189, 183, 107}, {240, 230, 140}, {255, 215, 0},   {218, 165, 32},
    {184, 134, 11},  {255, 228, 181}, {255, 165, 0},   {255, 222, 173}, {210, 180, 140}, {222, 184, 135},
    {255, 140, 0},   {205, 133, 63},  {244, 164, 96},  {210, 105, 30},  {139, 69, 19},   {255, 160, 122},
    {255, 127, 80},  {255, 69, 0},    {255, 99, 71},   {250, 128, 144}, {188, 143, 143}, {205, 92, 92},
    {255, 0, 0},     {165, 42, 42},   {139, 0, 0},
}};

constexpr Color nearlyBlack{30, 30, 30};

} // namespace

ColorManage::ColorManage()
    : colorMode(settings().getInt(modeKey, fixedMode)), colorNum(settings().getInt(numberKey, anyFixedColor)) {
    getTileColors();
    audio().preloadEffect("music/musicOther/newBest.wav");
}

const ColorManage::Palette& ColorManage::palette(int number) {
    return number >= 0 && number < paletteCount ? palettes[number] : defaultPalette;
}

Color ColorManage::fixedColor(int number) {
    // Of the numbers that `getTileColors` can draw, 175 is the one that fails this test and comes
    // out nearly black.
    const bool exists = number >= firstFixedColor && number < firstFixedColor + fixedColorCount;
    return exists ? fixedColors[number - firstFixedColor] : nearlyBlack;
}

// The cast drops the fraction: from 0 to 5, a draw of 0.5 gives 2.5 and so 2.
int ColorManage::getRandomNumber(int low, int high) {
    // Single precision can round the largest draws up to `high`.
    const int drawn = static_cast<int>(static_cast<float>(low) + static_cast<float>(high - low) * rand31Unit());
    // With `high` equal to `low` the clamp is skipped, as `high` - 1 would lie below `low`; the
    // result is then `low` itself.
    return high > low ? std::min(drawn, high - 1) : drawn;
}

// A drawn number replaces the 999 in `colorNum`, so calling this again keeps the same colour. The
// settings are not written, so the next object draws afresh.
void ColorManage::getTileColors() {
    if (colorMode != fixedMode)
        return getRandomTileColors(colorNum);
    // The draw reaches one past the table, which makes black tiles as likely as any other colour.
    if (colorNum == anyFixedColor)
        colorNum = getRandomNumber(firstFixedColor, firstFixedColor + fixedColorCount + 1);
    currentTileColor = fixedColor(colorNum);
}

void ColorManage::getRandomTileColors(int paletteNumber) {
    const Palette& variants = palette(paletteNumber);
    currentTileColor = variants[getRandomNumber(0, static_cast<int>(variants.size()))];
}

// Leaves `colorNum` alone but overwrites `currentTileColor`, so outside the per-tile mode
// `nextTileColor` goes on returning the colour drawn here.
Color ColorManage::getRandomColor() {
    getRandomTileColors(randomInt(0, paletteCount - 1));
    return currentTileColor;
}

Color ColorManage::nextTileColor() {
    // A mode that is neither fixed nor per-tile has drawn one palette colour in `getTileColors`
    // and keeps it for its tiles.
    if (colorMode == perTileMode)
        getRandomTileColors(colorNum);
    return currentTileColor;
}

} // namespace nivaro
