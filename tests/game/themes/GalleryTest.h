/*
 * Gives the gallery tests their common steps: opening the gallery, waiting for its preview,
 * dragging, and adding a custom theme without the editor. Opening and browsing both end in the
 * same wait, so a test can read the centred theme straight afterwards.
 */
#pragma once

#include "engine/draw/Image.h"
#include "engine/io/Files.h"
#include "game/data/ModeBaseData.h"
#include "game/themes/CollectMain.h"
#include "game/themes/TableCollect.h"
#include "game/themes/ThemeDataManager.h"
#include "tests/game/economy/EconomyTest.h"

namespace nivaro {

/// What the tests of the gallery and of the screens behind it share.
class GalleryTest : public EconomyTest {
protected:
    static constexpr const char* addButton = "button_add.png";
    static constexpr const char* binButton = "zdy_lajitong.png";

    static int centredTheme() { return get<TableCollect>().centredTheme(); }
    static int themeInUse() { return ModeBaseData::GetInstance().getBgIDInCollect(); }
    static std::string bigPicture(int id) {
        return ThemeDataManager::folder() + ThemeDataManager::getBigPicFileName(id);
    }
    static std::string thumbnail(int id) {
        return ThemeDataManager::folder() + ThemeDataManager::getThumbPicFileName(id);
    }

    static void addCustomTheme(const std::string& name) {
        ThemeDataManager& store = ThemeDataManager::getInstance();
        // The id has to be read before the theme is added, because afterwards the store hands out
        // the next one. The pictures are saved under it first.
        const int id = store.getCustomThemegroupId();
        ASSERT_TRUE(Image(64, 93, colors::red).save(bigPicture(id)) &&
                    Image(150, 218, colors::red).save(thumbnail(id)));
        ASSERT_TRUE(store.addNewThemeData(name));
    }

    /// As a player who has seen the hint.
    void openGallery(int themeId = 0) {
        bootOnce();
        settings().setBool("SHOW_CUSTOM_THEME_HINE", false);
        goTo({.type = Screen::themeGallery, .themeID = themeId});
        awaitPreview();
    }

    void awaitPreview() {
        waitFor<CollectMain>();
        // The scene can exist before its preview does, so both are awaited.
        stepUntil([] { return findName("preview") != nullptr; });
        stepSeconds(0.25);
    }

    /// Drags sideways and rests before letting go, so that nothing coasts.
    void slide(Vec2 from, float distance) {
        const Vec2 to = from + Vec2{distance, 0};
        fingerDown(from);
        step();
        fingerMove(to);
        stepSeconds(0.3);
        fingerUp(to);
        step();
    }

    /// At most two either way.
    void browse(int themes) {
        // A theme is a fifth of the window wide, and a positive count drags left. From the centre,
        // two themes use two fifths of the width, while three would leave the window.
        slide(windowSize().centre(), -static_cast<float>(themes) * windowSize().width / 5);
        awaitPreview();
    }
};

} // namespace nivaro
