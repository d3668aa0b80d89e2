/*
 * Boots the whole game on a package in which one brick table is cut off in the middle of a row.
 * The loading must still reach the main menu, report just that table and fill the others.
 */
#include "game/data/Mode113JsonManager.h"
#include "tests/fuzz/ScratchPackage.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::ElementsAre;

class BrickTablesLoadingTest : public GameTest {
protected:
    std::optional<ScratchPackage> package;
};

TEST_F(BrickTablesLoadingTest, ADamagedTableIsReportedAndTheLoadingGoesOnToTheMenu) {
    const std::string damaged = std::string(Mode113JsonManager::tableFolder) + "KORVA_rate.json";
    package.emplace("");
    package->put(damaged, R"([{"id": 1, "max": )");
    // The report is wanted here, so it is allowed before the restart that brings it about.
    allowMissing(damaged);
    options.packageFolder = package->path();
    restart();
    boot();

    EXPECT_EQ(screen(), Screen::mainMenu);
    std::vector<std::string> missing;
    for (const OutsideEvent& event : eventLog().all())
        if (event.kind == OutsideEvent::Kind::missing)
            missing.push_back(event.name);
    EXPECT_THAT(missing, ElementsAre(damaged));
    const Mode113JsonManager& tables = Mode113JsonManager::getInstance();
    // The row breaks off before its end, so nothing of it is kept.
    EXPECT_TRUE(tables.rateMap.empty());
    EXPECT_FALSE(tables.colorMap.empty() || tables.artMap.empty() || tables.ballMap.empty());
}

} // namespace
} // namespace nivaro
