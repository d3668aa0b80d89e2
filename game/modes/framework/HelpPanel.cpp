#include "game/modes/framework/HelpPanel.h"

#include "engine/text/Label.h"
#include "game/data/Date.h"
#include "game/data/ModeBaseData.h"
#include "game/data/Records.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/shell/Fonts.h"
#include "game/shell/TitlePlate.h"

namespace nivaro {
namespace {

struct HelpLayout {
    float height;
    /// How far above the panel's middle each line stands.
    std::array<float, 3> rises;
};

constexpr HelpLayout twoLines{200, {40, -40}};
constexpr HelpLayout threeLines{250, {50, -15, -70}};

constexpr int firstLineTag = 101;
constexpr float sideMargin = 16;

/// The rows of the rewards table are few, so sub-modes that are played alike and earn alike share the first one's help,
/// and a game reached by a second id shows the help of its first.
const DATA_DATA_STRUCT* helpOf(int gameID, int modeID) {
    const Date& table = Date::GetInstance();
    for (const int game : {gameID, firstIdOfItsGame(gameID)})
        for (const int mode : {modeID, 1})
            if (const DATA_DATA_STRUCT* entry = table.find(table.dataID(game, mode)))
                return entry;
    return nullptr;
}

} // namespace

HelpPanel::HelpPanel(int gameID, int modeID) : ColorLayer({60, 60, 60, 230}) {
    const DATA_DATA_STRUCT* entry = helpOf(gameID, modeID);
    const int lineCount = entry ? static_cast<int>(entry->helpLines.size()) : 0;
    const HelpLayout& layout = !entry || lineCount == 3 ? threeLines : twoLines;
    setName(nodeName);
    setSize({windowSize().width, layout.height});
    setPosition({0, 0.75f * windowSize().height - layout.height / 2});

    for (int line = 0; line < lineCount; ++line) {
        auto& label = add<Label>({.at = size().centre() + Vec2{0, layout.rises[line]},
                                  .z = 1,
                                  .tag = firstLineTag + line,
                                  .name = "tutTTF" + std::to_string(line + 1)},
                                 entry->helpLines[line], fonts::body);
        label.setTextColor(line == 0 ? colors::red : Color{0, 255, 0});
    }

    const int plays = ModeBaseData::GetInstance().getTimesByGameIDAndModeID(gameID, modeID);
    setVisible(lineCount >= 2 && plays < entry->record->helpPlayLimit);
}

void HelpPanel::setTextSizes(const std::array<int, 3>& sizes) {
    int tag = firstLineTag;
    for (const int size : sizes)
        if (auto* line = child<Label>(tag++)) {
            line->setFontSize(static_cast<float>(size));
            line->shrinkToWidth(width() - 2 * sideMargin);
        }
    if (auto* title = child<Label>(firstLineTag))
        setOnPlate(*title);
}

} // namespace nivaro
