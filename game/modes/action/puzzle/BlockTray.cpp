/*
 * Supplies the shapes and colours of the pieces, deals them into the three slots and keeps them in
 * the settings. What read finds is meant for deal, which fills the slots without a stored piece at
 * random; save then writes type, presence and colour under keys built by getDownLayerStrByIndex.
 * Colours travel as text through colorText and readColorText, and damaged text leads to a new
 * piece instead of a wrong one.
 */
#include "game/modes/action/puzzle/BlockTray.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/modes/action/boards/PiecePalette.h"

#include <cctype>
#include <charconv>
#include <string>

namespace nivaro {
namespace blockPieces {
namespace {

// Type n is entry n - 1, so type 6 is the corner {0, 0}, {1, 0}, {0, 1}. Saved trays hold these
// numbers, so reordering the table would change the pieces of a saved game.
const std::array<std::vector<Cell>, shapeCount> shapes{{
    {{0, 0}},
    {{0, 0}, {0, 1}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {1, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {1, 1}},
    {{0, 0}, {0, 1}, {-1, 1}},
    {{0, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {-1, 2}, {-2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
}};

// colorOf indexes the palette with draws up to colorCount, so a shorter palette would be read past
// its end.
static_assert(piecePalette.size() == colorCount);

/// A piece of a stored text as a decimal int; nothing when it overflows.
std::optional<int> readNumber(std::string_view piece) {
    // from_chars accepts a minus sign but neither leading blanks nor a plus, so those are skipped
    // by hand.
    std::size_t at = 0;
    while (at < piece.size() && std::isspace(static_cast<unsigned char>(piece[at])))
        ++at;
    if (at < piece.size() && piece[at] == '+')
        ++at;
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data() + at, piece.data() + piece.size(), value);
    if (error == std::errc::result_out_of_range)
        return {};
    // Text without digits counts as 0, while "12abc" gives 12 because reading stops at the first
    // other character.
    return error == std::errc{} ? value : 0;
}

} // namespace

std::vector<Cell> shapeCells(int type) {
    return type >= 1 && type <= shapeCount ? shapes[type - 1] : std::vector<Cell>{};
}

std::vector<Cell> createRandomMonsterVec(int& type) {
    // Only -1 asks for a draw. Any other type is kept, and one outside the table yields no cells.
    if (type == -1)
        type = randomInt(1, shapeCount);
    return shapeCells(type);
}

// `draw` must lie between 1 and colorCount; it is not checked here.
Color colorOf(int draw) {
    return piecePalette[draw - 1];
}

Color getRandomColor() {
    return colorOf(randomInt(1, colorCount));
}

std::vector<int> stringToVectorInt(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty() || text == "null")
        return numbers;
    // Each round reads up to the next bar, and the last one has none. A trailing bar leaves an
    // empty piece that reads as 0, so "5|" gives 5 and 0.
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        const auto number = readNumber(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        // An overflowing number reads as one that no colour has.
        numbers.push_back(number.value_or(-1));
        if (bar == std::string_view::npos)
            return numbers;
        start = bar + 1;
    }
}

std::string colorText(Color color) {
    return std::to_string(color.r) + "|" + std::to_string(color.g) + "|" + std::to_string(color.b);
}

std::optional<Color> readColorText(std::string_view text) {
    const auto numbers = stringToVectorInt(text);
    if (numbers.size() < 3)
        return {};
    // Rejects "300|0|0" as well as the -1 that stands for an overflow. Numbers after the third are
    // ignored.
    for (int i = 0; i < 3; ++i)
        if (numbers[i] < 0 || numbers[i] > 255)
            return {};
    return Color{numbers[0], numbers[1], numbers[2]};
}

} // namespace blockPieces

void BlockTray::deal(const Stored& stored, bool singleCellFirst) {
    for (int slot = 0; slot < slots; ++slot) {
        TrayPiece& piece = pieces[slot];
        // Resets type to -1, which makes createRandomMonsterVec draw a shape unless a stored type
        // or the single cell replaces it.
        piece = {.slot = slot};
        if (stored[slot]) {
            piece.type = stored[slot]->type;
            piece.color = stored[slot]->color;
        } else {
            piece.color = blockPieces::getRandomColor();
        }
        if (singleCellFirst) {
            // Cleared at once so that the later slots are dealt normally. Type 1 also replaces a
            // stored type.
            singleCellFirst = false;
            piece.type = 1;
        }
        // The drawn type is written back into piece.type, so save stores the real shape and not
        // -1.
        piece.cells = blockPieces::createRandomMonsterVec(piece.type);
        piece.exists = true;
    }
}

bool BlockTray::isEmpty() const {
    for (const TrayPiece& piece : pieces)
        if (piece.exists)
            return false;
    return true;
}

std::string BlockTray::getDownLayerStrByIndex(std::string_view prefix, int slot) {
    return std::string(prefix) + std::to_string(slot);
}

void BlockTray::save(Settings& settings, std::string_view prefix) const {
    for (const TrayPiece& piece : pieces) {
        // A tray that was never dealt still has slot -1 and writes nothing.
        if (piece.slot < 0)
            continue;
        const std::string key = getDownLayerStrByIndex(prefix, piece.slot);
        settings.setInt(key + "_MonsterType", piece.type);
        settings.setBool(key + "_MonsterExist", piece.exists);
        settings.setString(key + "_MonsterColor", blockPieces::colorText(piece.color));
    }
}

void BlockTray::clear(Settings& settings, std::string_view prefix) {
    for (int slot = 0; slot < slots; ++slot) {
        const std::string key = getDownLayerStrByIndex(prefix, slot);
        settings.setInt(key + "_MonsterType", -1);
        settings.setBool(key + "_MonsterExist", false);
        settings.setString(key + "_MonsterColor", blockPieces::colorText(blockPieces::storedEmptyColor));
    }
}

BlockTray::Stored BlockTray::read(const Settings& settings, std::string_view prefix) {
    Stored stored;
    for (int slot = 0; slot < slots; ++slot) {
        const std::string key = getDownLayerStrByIndex(prefix, slot);
        // A slot left empty here is filled by deal with a random piece.
        if (!settings.getBool(key + "_MonsterExist"))
            continue;
        const int type = settings.getInt(key + "_MonsterType", -1);
        // A missing colour falls back to storedEmptyColor, which is readable, so the piece is
        // still kept if its type is valid. A missing type reads as -1 and fails the check below.
        const auto color = blockPieces::readColorText(
            settings.getString(key + "_MonsterColor", blockPieces::colorText(blockPieces::storedEmptyColor)));
        if (type >= 1 && type <= blockPieces::shapeCount && color)
            stored[slot] = StoredPiece{type, *color};
    }
    return stored;
}

} // namespace nivaro
