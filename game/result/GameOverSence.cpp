/*
 * Builds the screen that follows a game, from one result that stays constant. The constructor
 * either splits the window between two players or goes through init, where Wbody lays out
 * background, score, title, buttons and tips in a fixed order, since later steps read labels and
 * positions set by earlier ones. Along the way the same steps fill shareData, which a share later
 * turns into a picture. A new best is stored at once, while its badge and the tips come afterwards
 * through timers or the callback of the stars. Whether the screen is fresh or rebuilt decides on
 * diamonds and animation.
 */
#include "game/result/GameOverSence.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SongTool.h"
#include "game/bridge/BridgeAd.h"
#include "game/classic/SongChoice.h"
#include "game/data/DataConfig.h"
#include "game/data/FestivalManager.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/festivals/GiftLayer.h"
#include "game/festivals/SnowLayer.h"
#include "game/menus/NivaroGuides.h"
#include "game/modes/framework/MixIcons.h"
#include "game/modes/framework/SharePicture.h"
#include "game/result/Fireworks.h"
#include "game/result/NewBestBadge.h"
#include "game/result/ResultButtons.h"
#include "game/result/ResultSwitches.h"
#include "game/result/ResultTips.h"
#include "game/result/StarRating.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/DiamondCounter.h"
#include "game/shell/Fonts.h"
#include "game/shell/ShakeDetector.h"
#include "game/shell/TimeTool.h"
#include "game/shell/WindowShape.h"
#include "game/themes/collectTool.h"

namespace nivaro {
namespace {

// One chance in thirty, drawn anew for each result that gets the New Year fireworks.
constexpr int newYearGiftOdds = 30;
/// The gift's days lie within three of this one in January.
constexpr int springFestivalDay = 27;
constexpr int giftZ = 1000;
constexpr int snowZ = 10;

// Heights above the middle of the window.
constexpr float titleHeight = 374;
constexpr float scoreHeight = 244;
constexpr float bestHeight = 134;
constexpr float replayHeight = -310;
/// The song game's score makes room for the stars.
constexpr float starRoom = 160;
/// Featured games have no tips to speak of, so their replay button moves up.
constexpr float featuredReplayRise = 120;

constexpr Color plainColor{73, 79, 95};
constexpr Color loseColor{229, 50, 50};
constexpr Color winColor{37, 111, 245};
constexpr Color vipColor{168, 73, 136};
/// In the order of the Halloween games' ids.
constexpr std::array<Color, 4> halloweenColors{{{157, 68, 58}, {50, 23, 66}, {10, 56, 44}, {1, 36, 76}}};

/// The first sub-mode of this game is won or lost and has no score.
constexpr int gameWithoutScore = 10085;

// An empty text means that the mode has no wording of its own, so the plain number is shown.
std::string textOrNumber(const std::string& text, int number) {
    return text.empty() ? std::to_string(number) : text;
}

const char* outcomePicture(bool won) {
    return won ? localized("ui/gameOverScene/win.png", "ui/gameOverScene/winCN.png")
               : localized("ui/gameOverScene/lose.png", "ui/gameOverScene/loseCN.png");
}

} // namespace

// Only while a game is running is the screen fresh. Built at any other time it counts as rebuilt,
// so the same diamonds are not credited a second time.
std::unique_ptr<GameOverSence> GameOverSence::create(const gameOverParam& result) {
    const bool overGame = ChangeSceneLoad::GetInstance().isGameRunning();
    return std::make_unique<GameOverSence>(result, overGame ? Occasion::fresh : Occasion::rebuilt);
}

std::unique_ptr<GameOverSence> GameOverSence::createForBattle(const gameOverParam& result) {
    return create(result);
}

std::unique_ptr<Scene> GameOverSence::createGameOverScene(const gameOverParam& result) {
    return Scene::with(std::make_unique<GameOverSence>(result, Occasion::rebuilt));
}

// A result for two players skips init, so its labels and tips stay null. Code that reads them must
// be reached only through Wbody.
GameOverSence::GameOverSence(const gameOverParam& result, Occasion occasion)
    : result(result), isFresh(occasion == Occasion::fresh),
      entry(result.isMix ? nullptr : ModeConfig::GetInstance().getdataByID(result.gameID)),
      shareData{.shareGameId = result.gameID, .shareModeId = result.modeID, .shareIsMix = result.isMix} {
    if (result.type == gameOverParam::Type::twoPlayers)
        createClearLayer(result.player1Win);
    else
        init();
}

GameOverSence::~GameOverSence() {
    collectTool::GetInstance().removeAllCollectPNG();
}

// The record flag is cleared before Wbody, because a record found there leads to
// onBreakRecordAnimation, which raises it again. Clearing it afterwards could wipe out the news of
// this very result.
void GameOverSence::init() {
    restartPresentsWhenDue();
    ModeBaseData::GetInstance().isNewRecord = false;
    Wbody();
    if (FestivalManager::getInstance().isRunning(Festival::newYear))
        run(act::after(0.5f, [this] {
            // Now and then, in the days around the Spring Festival, a gift comes with the fireworks.
            if (rand31() % newYearGiftOdds == 0 && TimeTool::GetInstance().isInThreeDay(1, springFestivalDay))
                add<NewYearGameOver>({.z = giftZ});
            fireworkAct(*this);
        }));
    addGuide();
    addSnow();
    add<ShakeDetector>();
    if (isTablet())
        BridgeAd::hideAds();
    else
        BridgeAd::showAds();
}

// Each half carries its own outcome and buttons. The upper one is turned by 180 degrees to be read
// from the far side, and it is the one that follows player1Win. In a window 1000 high the halves
// are centred at 250 and 750.
void GameOverSence::createClearLayer(bool player1Win) {
    const auto addHalf = [&](float centreY, float rotation, bool won) {
        const Size size{winSize.width, winSize.height / 2};
        auto& half = add<Layout>(
            {.at = {size.width / 2, centreY}, .anchor = anchor::centre, .name = "layer_Bg", .rotation = rotation}, size,
            won ? Color{0, 112, 238} : loseColor);
        half.add<Sprite>({.at = size.at({0.5f, 0.75f}), .name = "result_Picture"}, outcomePicture(won));
        half.add<ResultButtons>({.at = size.at({0.5f, 0.4f})}, false);
    };
    addHalf(winSize.height * 0.25f, 0, !player1Win);
    addHalf(winSize.height * 0.75f, 180, player1Win);
    settings().setBool(ResultButtons::cameFromResultKey, false);
    // A fresh result pops up from a tenth of its size, overshoots to 1.1 and settles at 1 after
    // half a second.
    if (isFresh) {
        setScale(0.1f);
        run(act::sequence(act::scaleTo(0.3f, 1.1f), act::scaleTo(0.2f, 1)));
    }
}

// The order matters. addOutcomePicture hides and measures against the labels that addScore makes,
// addSwitches needs the noticePosition that addTitle sets, and tips must exist before the record
// animation schedules anything on it.
void GameOverSence::Wbody() {
    addBackground();
    addDiamonds();
    addSongLine();
    addScore();
    addOutcomePicture();
    addTitle();
    addSwitches();

    auto& buttons = add<ResultButtons>({.at = winSize.centre() + Vec2{0, replayHeight}}, result.isMix);
    buttons.pulseReplay();
    tips = &add<ResultTips>({}, *this, isFresh, [this] { onShareEvt(); });

    if (isFeatured())
        buttons.raiseReplay(featuredReplayRise);
    // The song game leaves here because addStars checks for the record itself and holds the badge
    // back until the stars are counted. Going on would check again and show a second badge.
    if (result.gameID == games::classicSong) {
        addStars();
        return;
    }
    const bool isRecord = checkRecord();
    // The best in the result is the old one, so it disappears at once. The labels are hidden
    // rather than removed, since the badge and the tips still take their places from them.
    if (isRecord) {
        bestLabel->setVisible(false);
        bestValueLabel->setVisible(false);
        scheduleOnce(&GameOverSence::onBreakRecordAnimation, isFeatured() && isFresh ? 0.5f : 0);
    }
    if (isFeatured()) {
        // Featured games get the video offer alone, 350 above the position of the buttons, which
        // clears the raised replay button.
        tips->offerVideoOnly(buttons.y() + featuredReplayRise + 230);
        return;
    }
    // Leaves a gap of 75 under the lower edge of the best, whether or not that label is visible.
    tips->placeBelow(bestLabel->y() - bestLabel->height() / 2 - 75);
    // A record has its moment first, and changes which tips are chosen.
    if (!isRecord)
        tips->scheduleOnce(&ResultTips::GameOverTips, 0);
}

void GameOverSence::addBackground() {
    const bool isHalloween = FestivalManager::getInstance().isRunning(Festival::halloween);
    // An id below the first Halloween game turns into a huge number in this cast, so the single
    // comparison with the size rejects ids on either side. The first id plus 2 picks the third
    // colour.
    const auto halloweenIndex = static_cast<std::size_t>(result.gameID - games::firstHalloween);
    Color color = plainColor;
    // The first match wins: a VIP game keeps its colour even during Halloween or after a loss, and
    // a Halloween game keeps its own whether won or lost.
    if (ModeBaseData::GetInstance().GetIsVIPMode())
        color = vipColor;
    else if (isHalloween && halloweenIndex < halloweenColors.size())
        color = halloweenColors[halloweenIndex];
    else if (isLostOrWon())
        color = result.isSuccess ? winColor : loseColor;
    // Wider than the window, so that the jolt of a record never uncovers the game.
    constexpr float overhang = 30;
    add<ColorLayer>({.at = {0, -overhang}, .z = -1}, color, Size{winSize.width, winSize.height + 2 * overhang});
    if (isHalloween)
        add<Sprite>({.at = winSize.centre(), .z = -1}, "ui/WSJ/NV4_JiesuanBg.png");
}

void GameOverSence::addSnow() {
    const auto& festivals = FestivalManager::getInstance();
    const bool isChristmasGame = result.gameID >= 500000 && result.gameID <= 501000;
    if (isChristmasGame || !(festivals.isRunning(Festival::christmas) || festivals.isRunning(Festival::newYear)))
        return;
    // One layer and the flakes lie at snowZ, above the diamonds at 5 and the switches at 4, while
    // the other layer stays at the default depth.
    add<SnowLayer>({.z = snowZ}).initData(1);
    add<SnowLayer>({}).initData(2);
    add<ParticleSystem>({.at = {winSize.width / 2, winSize.height}, .z = snowZ}, "snowflower.plist");
}

void GameOverSence::addDiamonds() {
    const Vec2 corner = winSize.at(anchor::topRight);
    // The counter takes no touches itself; a blank area of 200 by 120 in the same corner takes
    // them instead.
    add({.at = corner, .z = 5}, createCoinUI()).setTouchEnabled(false);
    add<Layout>({.at = corner, .anchor = anchor::topRight, .z = 5}, Size{200, 120}).setTouchEnabled(true);
    if (isFresh)
        showAddCoinAnimation(result.diamonds, true);
}

void GameOverSence::addSongLine() {
    if (!musicManager.IsShowMusicName())
        return;
    // The text is set for sharing even in the song game, where the label is hidden. In a window
    // 640 wide the label may reach from 10 to 430, which keeps it off the diamond corner that
    // starts at 440.
    shareData.shareExtraText = localized("Music: ", "音乐: ") + musicManager.getCurMusicName();
    add<Label>({.at = {10, winSize.height - 22},
                .anchor = anchor::left,
                .z = 4,
                .visible = result.gameID != games::classicSong},
               shareData.shareExtraText, fonts::body, 26)
        .shrinkToWidth(winSize.width - 220);
}

void GameOverSence::addScore() {
    // In a window 960 high the score stands at 480 + 244 = 724, and in the song game 160 lower, at
    // 564. The best moves along with it.
    const Vec2 middle = winSize.centre() - Vec2{0, result.gameID == games::classicSong ? starRoom : 0};
    shareData.shareScoreText = textOrNumber(result.scoreText, result.score);
    scoreLabel = &add<Label>({.at = middle + Vec2{0, scoreHeight}, .name = "score"}, shareData.shareScoreText,
                             fonts::rounded, 146);
    scoreLabel->shrinkToWidth(winSize.width - 20);
    if (!result.unitText.empty()) {
        // The unit starts 5 to the right of the score, measured after shrinking, with its bottom
        // 73 below the score's middle, half of the font size of 146.
        const Vec2 corner = scoreLabel->position() + Vec2{scoreLabel->width() / 2 + 5, -73};
        add<Label>({.at = corner, .anchor = anchor::bottomLeft}, result.unitText, "", 55)
            .shrinkToWidth(winSize.width - corner.x);
    }
    bestLabel = &add<Label>({.at = middle + Vec2{-45, bestHeight}, .name = "TextBestUI"}, localized("best:", "最佳:"),
                            fonts::body, 50);
    bestValueLabel =
        &add<Label>({.at = bestLabel->position() + Vec2{bestLabel->width() / 2 + 20, 0}, .anchor = anchor::left},
                    textOrNumber(result.bestText, result.best), "", 50);
}

void GameOverSence::addOutcomePicture() {
    if (!isLostOrWon())
        return;
    // Hidden labels keep their positions, and the picture is then placed by them: centred on the
    // score, with its foot at the height of the best.
    for (Label* label : {scoreLabel, bestLabel, bestValueLabel})
        label->setVisible(false);
    add<Sprite>({.at = {scoreLabel->x(), bestLabel->y()}, .anchor = anchor::bottom}, outcomePicture(result.isSuccess));
}

void GameOverSence::addTitle() {
    const Vec2 centre = winSize.centre() + Vec2{0, titleHeight};
    // A mix shows icons in place of a name and leaves the shared title empty, but it must still
    // set noticePosition for the switches.
    if (result.isMix) {
        add<MixIcons>({.at = centre}, result.gameID);
        noticePosition = centre + Vec2{0, 90};
        return;
    }
    // A reference, so that the name on the screen and the one in the shared picture are the same.
    // A game without an entry leaves it empty.
    std::string& text = shareData.shareTitle;
    if (result.gameID == games::classicSong) {
        text = result.songName;
    } else if (entry) {
        const bool isVipInChinese = isChinese && ModeBaseData::GetInstance().GetIsVIPMode();
        // These names are shown as they are; the others gain the word for "Mode".
        const bool standsAlone = isFeatured() || isHalloweenGame() || isVipInChinese;
        text = entry->record->name.local() + (standsAlone ? "" : localized(" Mode", "模式"));
    }
    auto& title = add<Label>({.at = centre, .name = "title"}, text, fonts::body, isChinese ? 100 : 72);
    title.shrinkToWidth(winSize.width - 40);
    noticePosition = centre + Vec2{0, title.height() - (isTablet() ? 30 : 10)};
    addSubModeName(title);
}

void GameOverSence::addSubModeName(const Label& title) {
    // Sub-modes count from 1, so mode 1 reads index 0. Mode 0 wraps round to the largest index and
    // is turned away by the size check below.
    const auto index = static_cast<std::size_t>(result.modeID) - 1;
    if (!entry || index >= entry->subModeNames.size())
        return;
    shareData.shareSubTitle = entry->subModeNames[index];
    // Fractions of the title's size, counted from its centre: {0.5, 0.5} is the upper right
    // corner, so a title of 200 by 100 puts the name 100 to the right and 50 up.
    const Vec2 offset = isTablet() ? Vec2{0.5f, 0.5f} : isChinese ? Vec2{0.5f, 0.64f} : Vec2{0.45f, 0.6f};
    // Hidden for Halloween games, though the shared picture still gets the name.
    auto& name = add<Label>({.at = title.position() + title.size().at(offset),
                             .anchor = isTablet() ? anchor::topLeft : anchor::centre,
                             .visible = !isHalloweenGame()},
                            shareData.shareSubTitle, fonts::body, isChinese ? 38 : 30);
    // Beside a long title it would leave the window, so there it stands above the title's end.
    if (const float excess = name.boundingBox().right() - (winSize.width - 10); excess > 0)
        name.shift({-excess, isTablet() ? name.height() * 0.8f : 0});
}

void GameOverSence::addSwitches() {
    if (isHalloweenGame())
        return;
    auto& switches = add<ResultSwitches>({.z = 4}, noticePosition, isTablet() ? 0.9f : 1.0f);
    // The favourite switch is left out where the result is a VIP game, a mix or the song game.
    if (!ModeBaseData::GetInstance().GetIsVIPMode() && !result.isMix && result.gameID != games::classicSong)
        switches.addFavoriteSwitch(result.gameID, result.modeID);
}

void GameOverSence::addStars() {
    // A song that the table does not know skips its best star count, but the stars are shown all
    // the same.
    if (const auto* song = DataConfig::getInstance().songs.find(settings().getInt(playedSongKey, 1)))
        SongTool::GetInstance().checkMusicBestStartNum(song->name.english, result.stars);
    // The best is stored now, since the buttons work while the stars are still being counted out.
    const bool isRecord = checkRecord();
    const float y = scoreLabel->boundingBox().top() + (isTablet() ? 40 : 50);
    // The callback keeps its own copy of isRecord, since it may run after this function has
    // returned.
    add<StarRating>({.at = {winSize.width / 2, y}}, result.stars, [this, isRecord] {
        if (isRecord)
            onBreakRecordAnimation();
    });
}

void GameOverSence::addGuide() {
    auto& player = ModeBaseData::GetInstance();
    player.TouchBackBtTimesSdd2();
    // The tip appears only when the count is exactly 10, 30 or 80. Results for two players never
    // get here, so they do not add to it.
    const int visits = player.getTouchBackBtTimes2();
    if (visits == 10 || visits == 30 || visits == 80)
        NivaroGuides::showShakeTip(*this);
}

bool GameOverSence::isFeatured() const {
    // A game without an entry, such as a mix, is never featured.
    return entry && entry->kind != TileKind::named;
}

bool GameOverSence::isHalloweenGame() const {
    // There is no upper limit, so ids beyond the four that have a colour count as well.
    return result.gameID >= games::firstHalloween;
}

bool GameOverSence::isLostOrWon() const {
    // Any loss shows a picture in place of the score. A win does so only in the first sub-mode of
    // the game without a score.
    return !result.isSuccess || (result.gameID == gameWithoutScore && result.modeID == 1);
}

bool GameOverSence::checkRecord() {
    // Only a finished success counts, and a tie does not: against a best of 50 where lower is
    // better, 48 is a record and 50 is not. The stored best changes but result.best stays, so a
    // screen rebuilt from the same result finds the record again.
    const bool isRecord =
        result.isSuccess && (result.lowerIsBetter ? result.score < result.best : result.score > result.best);
    if (isRecord)
        settings().setInt(result.bestKey, result.score);
    return isRecord;
}

// Raises the flag before the tips are scheduled, because it affects their choice. A rebuilt screen
// shows the badge at rest, without the slam and the jolt.
void GameOverSence::onBreakRecordAnimation() {
    ModeBaseData::GetInstance().isNewRecord = true;
    bestLabel->setVisible(false);
    bestValueLabel->setVisible(false);
    auto& badge = add<NewBestBadge>({.at = {winSize.width / 2, bestLabel->y()}});
    if (isFresh)
        badge.stamp([this] { onNewBest2(); });
    else
        badge.rest();
    // Featured games already have their video offer from Wbody, so they get no further tips.
    if (!isFeatured())
        tips->scheduleOnce(&ResultTips::GameOverTips, 0.25f);
}

void GameOverSence::onNewBest2() {
    CameraShockBig(2.5f);
}

void GameOverSence::onShareEvt() {
    // Over a game, the mode takes the picture and needs the share data first. In a scene of its
    // own the main layer is no ModeBase, the cast gives null, and this screen does the sharing.
    auto* mode = dynamic_cast<ModeBase*>(director().runningScene()->mainLayer());
    if (!mode)
        return shareWithoutGame();
    mode->setDataForShot(shareData);
    mode->onShareGame();
}

void GameOverSence::shareWithoutGame() {
    musicManager.cameraSound();
    // Without a picture nothing is shared. Otherwise the preview goes on top and sharing follows a
    // second later.
    if (auto preview = takeSharePicture(shareData)) {
        add({.z = 100}, std::move(preview));
        scheduleOnce("shareScore", 1, [this] { BridgeAd::share(result.score); });
    }
}

} // namespace nivaro
