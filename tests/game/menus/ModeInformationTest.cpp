/*
 * Checks how best results are written and that the statistics screen lists them with the play
 * counts, one row for a sub-mode.
 */
#include "engine/ui/ListView.h"
#include "game/data/BestScoreKey.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/menus/SubModeRows.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using ModeInformationTest = GameTest;

TEST_F(ModeInformationTest, OnlyTimedSubModesShowTheirBestInSeconds) {
    // Times are kept in thousandths, so 12345 reads 12.345. In the races 0 and 600000 both mean no
    // result yet, whereas a counting game such as arcade shows 600000 as it is.
    const struct {
        int gameID, modeID, best;
        const char* text;
    } cases[] = {
        {games::race, 4, 12345, "12.345"},    {games::race, 1, 0, "---"},
        {games::stoneRace, 1, 600000, "---"}, {games::colourfulRace, 1, 900, "0.900"},
        {games::frozenTiles, 1, 900, "900"},  {games::frozenTiles, 2, 900, "0.900"},
        {games::stairs, 1, 900, "0.900"},     {games::stairs, 2, 900, "900"},
        {games::arcade, 1, 600000, "600000"},
    };
    for (const auto& [gameID, modeID, best, text] : cases) {
        settings().setInt(bestScoreKey(gameID, modeID), best);
        EXPECT_EQ(bestText(gameID, modeID), text) << gameID << ", " << modeID;
    }
}

TEST_F(ModeInformationTest, EverySubModeHasARowAndTheBarLeadsToTheSettings) {
    bootOnce();
    settings().setInt(bestScoreKey(games::race, 2), 9870);
    // Stored before the screen opens, this one play gives the row its third text, next to the 9870
    // shown as 9.870.
    ModeBaseData::GetInstance().addPlayTimesWithGameID(games::race, 2);
    openScreen(Screen::statistics);

    auto& list = get<ListView>();
    std::vector<Texts> rows;
    for (int index = 0; index < list.itemCount(); ++index) {
        rows.push_back(texts(list.item(index)));
        ASSERT_EQ(rows.back().size(), 3u);
        const std::vector<Node*> cells = list.item(index)->children();
        // Checked row by row, because a long best result could otherwise run into the column of
        // play counts.
        EXPECT_LT(cells[1]->boundingBox().right(), cells[2]->boundingBox().x) << rows.back()[0];
    }
    EXPECT_EQ(rows[1], (Texts{"Race-50", "9.870", "1"}));
    EXPECT_THAT(rows, Contains(Texts{"Blocks-III", "0", "0"}));
    EXPECT_EQ(rows.back()[0], "Nivaro 2");

    tap({20, 20});
    EXPECT_EQ(screen(), Screen::settings);
}

} // namespace
} // namespace nivaro
