/*
 * Records which themes are owned and draws the lottery's prizes, with settings keys built from the
 * theme id as the store. The constructor grants the free themes before anything can be asked. A
 * lottery draw first picks the kind of prize by weight, then a helper draws the id, unlocks it if
 * needed and tells whether it was new. Theme draws read the same ownership keys that a win sets,
 * so a new theme counts as owned in the next draw.
 */
#include "game/themes/collectTool.h"

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "game/audio/SongTool.h"
#include "game/data/CollectJson.h"
#include "game/data/DataConfig.h"
#include "game/data/ItemTool.h"
#include "game/data/ModeBaseData.h"
#include "game/data/PrizeDraw.h"
#include "game/modes/framework/SharePicture.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr const char* themeInGamesKey = "Can_Use_Theme_In_Game";
constexpr const char* puzzlePiecesKey = "Perfect_Part_Piece_Num";

// The weights add up to 100, so they read as percentages: draws 1 to 5 give a mode, 6 to 30 a song
// and 31 to 100 a theme.
constexpr int vipModeWeight = 5;
constexpr int songWeight = 25;
constexpr int themeWeight = 70;

std::string ownedKey(int id) {
    return fmt::format("new_collect_Get_{}", id);
}

std::string badgeKey(int id) {
    return fmt::format("Collect_Is_New_{}", id);
}

collectTool::Prize winVipMode() {
    ModeBaseData& player = ModeBaseData::GetInstance();
    const int gameID = player.getRandomVipMode();
    // A true answer means that the mode is still locked, so it is read before the lock is cleared;
    // afterwards the prize would look already owned.
    const bool isNew = player.getVipLock(gameID, 1);
    if (isNew)
        player.SetVipLock(false, gameID, 1);
    return {collectTool::PrizeKind::vipMode, gameID, isNew};
}

collectTool::Prize winSong() {
    SongTool& songs = SongTool::GetInstance();
    const int songID = songs.getLottoryMusicID();
    const bool isNew = !songs.IsMusicGet(songID);
    if (isNew) {
        songs.setMusicGet(songID, true);
        songs.addLockedMusic(songID);
    }
    return {collectTool::PrizeKind::song, songID, isNew};
}

collectTool::Prize winTheme(collectTool& collection) {
    const int themeID = collection.randCollect();
    const bool isNew = !collection.IsGetPicByCollectID(themeID);
    if (isNew)
        collection.setPicGetBycollectID(themeID);
    return {collectTool::PrizeKind::theme, themeID, isNew};
}

void addPosterBackdrop(Node& poster) {
    const Place standing{.at = {poster.width() / 2, 0}, .anchor = anchor::bottom};
    poster.add<Sprite>(standing, "image/share/shareBgNew.png");
    if (isChinese())
        poster.add<Sprite>(standing, "image/share/shareBgNewCN.png");
    signShareCard(poster);
}

} // namespace

collectTool& collectTool::GetInstance() {
    return service<collectTool>();
}

void collectTool::init() {
    // This runs each time the object is built, so a theme whose price has dropped to 0 is granted
    // at the next start.
    for (const auto& [id, theme] : DataConfig::getInstance().themes.byId())
        if (theme->price == 0)
            setPicGetBycollectID(id);
    initOldShopPic();
}

void collectTool::initOldShopPic() {
    constexpr int oldScenes = 18;
    // Scene 1 maps to `firstSkinlessThemeID` and scene 18 to the id 17 above it. Only scene 1
    // counts as unlocked when its key was never stored.
    for (int scene = 1; scene <= oldScenes; ++scene)
        if (settings().getBool(fmt::format("sceneUnlocked{}", scene), scene == 1))
            setGetOldShopPic(firstSkinlessThemeID + scene - 1);
}

void collectTool::setGetOldShopPic(int id) {
    settings().setBool(fmt::format("IsGetcollectPicture_{}_{}", id, 1), true);
}

// Custom themes count as owned by their id alone, without a stored flag.
bool collectTool::IsGetPicByCollectID(int id) const {
    return id >= firstCustomThemeID || settings().getBool(ownedKey(id));
}

void collectTool::setPicGetBycollectID(int id) {
    // Id 0 is stored as not owned.
    settings().setBool(ownedKey(id), id != 0);
}

std::vector<int> collectTool::tableThemes(bool owned) const {
    std::vector<int> ids;
    for (const auto& [id, theme] : DataConfig::getInstance().themes.byId())
        if (id != plainThemeID && IsGetPicByCollectID(id) == owned)
            ids.push_back(id);
    return ids;
}

bool collectTool::getCollectIsNew(int id) const {
    return settings().getBool(badgeKey(id));
}

void collectTool::setCollectIsNew(int id, bool isNew) {
    settings().setBool(badgeKey(id), isNew);
}

bool collectTool::getCanUseTheme() const {
    return settings().getBool(themeInGamesKey, true);
}

void collectTool::setCanUseTheme(bool on) {
    settings().setBool(themeInGamesKey, on);
}

int collectTool::getPerFectPartPieceAllNum() const {
    return settings().getInt(puzzlePiecesKey);
}

void collectTool::setPerfectPartPieceAllNum(int count) {
    settings().setInt(puzzlePiecesKey, count);
}

void collectTool::removeAllCollectPNG() {
    // These two files are noted first so that the unload below takes them along.
    for (const char* file : {"6_00.png", "9_00.png"})
        themePictures.addFile(file);
    removeCollectPics();
}

std::unique_ptr<Node> collectTool::createThemeShare(int themeId) const {
    constexpr Size frameSize{808, 1176};
    constexpr float pictureHeight = 1136;
    const auto [width, height] = windowSize();
    auto poster = std::make_unique<Layout>(windowSize());
    poster->setAnchor(anchor::centre);
    addPosterBackdrop(*poster);

    auto& frame = poster->add<Layout>({.at = {width / 2, height / 2 + 50}, .anchor = anchor::centre, .scale = 0.45f},
                                      frameSize, colors::white);
    // An unknown theme gives a poster without a name, and one without a background item leaves the
    // white frame empty; the poster is returned in either case.
    if (const tagDataCollect* theme = CollectJson::getInstance().getdataByID(themeId))
        poster->add<Label>({.at = {width / 2, height - 160}}, theme->name.local(), fonts::title(), 60)
            .shrinkToWidth(width - 40);
    if (const tagDataitem* item = ItemTool::getInstance().backgroundOf(themeId)) {
        // The picture is fitted to 1136 of the frame's 1176 units of height: one that is 2272 high
        // is scaled by 0.5. The height test avoids a division by zero.
        auto& picture = frame.add<Sprite>({.at = frameSize.centre()}, item->picture);
        // A photo is as large as the window in which it was cut.
        if (picture.height() > 0)
            picture.setScale(pictureHeight / picture.height());
    }
    return poster;
}

int collectTool::randCollect() const {
    return drawPrize(tableThemes(false), tableThemes(true));
}

// The returned reference is to the member `prize`, so the next draw changes what it shows; copy it
// to keep it.
const collectTool::Prize& collectTool::randLottory() {
    const int draw = randomInt(1, vipModeWeight + songWeight + themeWeight);
    if (draw <= vipModeWeight)
        prize = winVipMode();
    else if (draw <= vipModeWeight + songWeight)
        prize = winSong();
    else
        prize = winTheme(*this);
    return prize;
}

// Takes each value's weight off the draw until it is used up. With values 7, 8, 9 and weights 2
// for 7 and 3 for 9, the total is 5; a draw of 3 leaves 1 after 7, still 1 after 8, which has no
// weight, and -2 at 9, which is returned.
int collectTool::randNum(const std::vector<int>& values, const std::map<int, int>& weights) {
    const auto weightOf = [&](int value) { return weights.contains(value) ? weights.at(value) : 0; };
    int total = 0;
    for (const int value : values)
        total += weightOf(value);
    int draw = randomInt(1, total);
    for (const int value : values)
        if ((draw -= weightOf(value)) <= 0)
            return value;
    // Reached when no value used up the draw; an empty list gives 0.
    return values.empty() ? 0 : values.back();
}

} // namespace nivaro
