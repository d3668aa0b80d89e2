/*
 * Keeps the player's choice of scene, tile skin and theme in the settings and turns it into file
 * names and nodes for the running game. The choices share one rule: storing a scene or a tile skin
 * clears the theme. BgUsingType weighs the current game against the stored theme, and showsTheme
 * adds the condition that themes may be used at all. The getters for the background, its file name
 * and the tile skin go through showsTheme, so they agree with one another.
 */
#include "game/data/ModeBaseData.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/ui/Layout.h"
#include "game/data/CollectJson.h"
#include "game/data/GameIds.h"
#include "game/data/ItemTool.h"
#include "game/data/ModeConfig.h"
#include "game/themes/CAnimation.h"
#include "game/themes/collectTool.h"

#include <fmt/core.h>

// Backgrounds, tile skins and the pictures of the running game.

namespace nivaro {
namespace {

constexpr const char* sceneKey = "sceneNum";
constexpr const char* tileSkinKey = "tileNum";
constexpr const char* themeKey = "Bg_In_collect_ID";

// The height is cut to a whole number before the match, and a height not listed here gets the
// "_iphone5" pictures.
const char* tileSkinSuffix() {
    switch (static_cast<int>(windowSize().height)) {
    case 1024:
        return "_ipad";
    case 960:
        return "_iphone4";
    case 1386:
        return "_iphonex";
    default:
        return "_iphone5";
    }
}

} // namespace

int ModeBaseData::getBackgroundID() const {
    return settings().getInt(sceneKey);
}

void ModeBaseData::setBackgroundID(int scene) {
    settings().setInt(sceneKey, scene);
    // The cleared theme reads back as plainThemeID, so the new scene is not hidden behind a theme
    // chosen earlier.
    setBgIDInCollect(0);
}

std::string ModeBaseData::getBackgroundName(int scene) {
    return fmt::format("scene{}.png", scene);
}

int ModeBaseData::getXueJianID() const {
    return settings().getInt(tileSkinKey);
}

void ModeBaseData::setXueJianID(int skin) {
    settings().setInt(tileSkinKey, skin);
    setBgIDInCollect(0);
}

std::string ModeBaseData::getXueJianIDName(int skin) {
    return fmt::format("tileSkin{}.png", skin);
}

int ModeBaseData::getBgIDInCollect() const {
    const int themeID = settings().getInt(themeKey);
    // A stored 0 stands both for a setting that was cleared and for one without a choice, so
    // callers compare with plainThemeID and not with 0.
    return themeID == 0 ? plainThemeID : themeID;
}

void ModeBaseData::setBgIDInCollect(int themeID) {
    settings().setInt(themeKey, themeID);
}

BackgroundKind ModeBaseData::BgUsingType() const {
    // Games up to lastMix skip the theme test and can get only a scene or the plain kind. Above
    // that, a game without an entry is plain even when a scene is stored.
    if (curGameID > games::lastMix) {
        const MODE_DATA_STRUCT* game = ModeConfig::GetInstance().getdataByID(curGameID);
        if (!game)
            return BackgroundKind::plain;
        if (game->record->acceptsThemes && chosenBackground())
            return BackgroundKind::theme;
    }
    return getBackgroundID() == 0 ? BackgroundKind::plain : BackgroundKind::scenePicture;
}

// Null covers the plain theme, an unknown theme, a missing item and a custom photo whose file no
// longer exists. BgUsingType then falls back to the scene.
const tagDataitem* ModeBaseData::chosenBackground() const {
    const tagDataCollect* theme = CollectJson::getInstance().getdataByID(getBgIDInCollect());
    if (!theme || theme->id == plainThemeID)
        return nullptr;
    const tagDataitem* item = ItemTool::getInstance().getItemDataById(theme->backgroundItemId);
    const bool photoIsGone = item && item->type == ItemType::customBackground && !files().exists(item->picture);
    return photoIsGone ? nullptr : item;
}

bool ModeBaseData::showsTheme() const {
    return collectTool::GetInstance().getCanUseTheme() && BgUsingType() == BackgroundKind::theme;
}

// Without a theme the node is a white layout, even when a scene is stored; the scene's file name
// comes from getCurGameBg. The names set here tell the two kinds of node apart.
std::unique_ptr<Node> ModeBaseData::getCurGameBgNode() const {
    if (showsTheme()) {
        auto theme = CAnimation::createWithID(getBgIDInCollect());
        theme->startAnimation();
        theme->setName("is_picture");
        return theme;
    }
    auto blank = std::make_unique<Layout>(windowSize(), colors::white);
    blank->setAnchor(anchor::centre);
    blank->setName("is_not_picture");
    return blank;
}

std::string ModeBaseData::getCurGameBg() const {
    // The pointer needs no test here, because showsTheme is true only after chosenBackground has
    // returned an item.
    return showsTheme() ? chosenBackground()->picture : getBackgroundName(getBackgroundID());
}

std::unique_ptr<Node> ModeBaseData::getCurTileBg() const {
    // Ids from firstSkinlessThemeID up are left to tileSkinOrEdge. The theme's row is read without
    // a test below, which relies on showsTheme having found it.
    if (const int themeID = getBgIDInCollect();
        themeID != plainThemeID && themeID < firstSkinlessThemeID && showsTheme()) {
        const int skinID = CollectJson::getInstance().getdataByID(themeID)->tileSkinItemId;
        if (const tagDataitem* skin = ItemTool::getInstance().getItemDataById(skinID))
            return std::make_unique<Sprite>(skin->picture + tileSkinSuffix() + ".png");
    }
    // A transparent node takes the place of null, so the caller can add the result without a test.
    auto none = std::make_unique<Node>();
    none->setOpacity(0);
    return none;
}

std::unique_ptr<Node> ModeBaseData::tileSkinOrEdge() const {
    if (getBgIDInCollect() >= firstSkinlessThemeID && showsTheme())
        return std::make_unique<Sprite>(fmt::format("tileEdge{}.png", tileSkinSuffix()));
    return getCurTileBg();
}

void ModeBaseData::removeRes() {
    LoadedPictures shared;
    // Every game shows its help from the finger sheet, which the loading decodes once for good.
    shared.add("image/spriteFrame/Swings", true);
    shared.unload();
}

} // namespace nivaro
