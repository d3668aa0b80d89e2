#pragma once

#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/menus/ModeSelection.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/ModeTile.h"
#include "tests/support/GameTest.h"

#include <functional>

namespace nivaro {

/// Plays the mode browser as someone who has been welcomed already.
class BrowserTest : public GameTest {
protected:
    BrowserTest() { settings().setBool("mode_selection_show_thanks", false); }

    static ModeBaseData& player() { return ModeBaseData::GetInstance(); }

    void openBrowser(int page = 0) {
        bootOnce();
        goTo({.type = Screen::modeBrowser, .transition = Slide::none, .pageIndex = page});
        stepSeconds(0.5);
    }

    /// The frontmost tile of a game; null without one.
    static ModeTile* tileOf(int gameID, Node* root = nullptr) {
        ModeTile* found = nullptr;
        for (ModeTile* tile : findAll<ModeTile>(root))
            if (tile->game.gameID == gameID)
                found = tile;
        return found;
    }

    static std::vector<int> gamesOn(Node& root) {
        std::vector<int> gameIDs;
        for (const ModeTile* tile : findAll<ModeTile>(&root))
            gameIDs.push_back(tile->game.gameID);
        return gameIDs;
    }

    /// Taps, and waits for whatever slides, fans out or folds.
    void press(const std::string& text) {
        tapText(text);
        stepSeconds(0.4);
    }

    /// A slow drag across the pages, to the right if positive.
    void dragPages(float distance) {
        const Vec2 from{320 - distance / 2, 600};
        drag(from, from + Vec2{distance, 0}, 40);
        stepSeconds(0.8);
    }

    struct MenuGame {
        const char* caption;
        int gameID;
        int modeID;
    };

    /// On a menu opened afresh for each, taps every caption and checks that the router builds its game as `type`.
    void expectEachCaptionStarts(const std::function<void()>& openMenu, Screen type,
                                 std::initializer_list<MenuGame> games) {
        for (const auto& [caption, gameID, modeID] : games) {
            SCOPED_TRACE(caption);
            openMenu();
            tapText(caption);
            EXPECT_EQ(ChangeSceneLoad::GetInstance().curSceneType, type);
            auto& mode = waitFor<ModeBase>(1);
            EXPECT_EQ(mode.gameID, gameID);
            EXPECT_EQ(mode.modeID, modeID);
        }
    }

    void expectGame(int gameID, int modeID) {
        waitFor<ModeBase>(1);
        EXPECT_EQ(player().getCurGameID(), gameID);
        EXPECT_EQ(player().getTimesByGameIDAndModeID(gameID, modeID), 1);
    }
};

} // namespace nivaro
