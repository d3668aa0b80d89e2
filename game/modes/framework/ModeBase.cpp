/*
 * Carries the parts that the games share from set-up to replay: song, background, score, help,
 * best result and banner. `scene` makes the mode and calls `init`, which fixes the ids and the
 * best-score key, lays out the common nodes and then hands over to the game's own set-up.
 * `gameRunCount` marks the start of play, starts the clock and clears the hints. For another
 * round, `restart` rebuilds the mode directly from the stored maker, while `onAgainGame` goes
 * through the screen change.
 */
#include "game/modes/framework/ModeBase.h"

#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SongTool.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/BestScoreKey.h"
#include "game/data/Date.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/Relive.h"
#include "game/modes/framework/StillLayer.h"
#include "game/modes/framework/TimeText.h"
#include "game/modes/framework/WindowCover.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/DialogueTipForAndroid.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr const char* plainBackground = "is_not_picture";
constexpr float playTickSeconds = 0.1f;
constexpr float bannerDelay = 0.1f;
/// A long score moves inwards to stay this far from the side of the window.
constexpr float scoreMargin = 10;

} // namespace

// `init` is kept apart from the constructor so that it runs on the finished object that `maker`
// returns. The maker is stored because `restart` needs it to build the same mode again.
std::unique_ptr<Scene> ModeBase::scene(Maker maker, int gameID, int modeID) {
    std::unique_ptr<ModeBase> mode = maker();
    mode->maker = maker;
    mode->init(gameID, modeID);
    return Scene::with(std::move(mode));
}

ModeBase::ModeBase() : winSize(windowSize()), isChinese(nivaro::isChinese()) {
    const int lineSize = isChinese ? 32 : 30;
    helpTextSizes = {50, lineSize, lineSize};
}

void ModeBase::init(int game, int subMode) {
    ModeBaseData& player = ModeBaseData::GetInstance();
    gameID = game;
    modeID = std::max(subMode, 1);
    // The key and the data id take the sub-mode as it was passed, so a 0 is raised to 1 in
    // `modeID` but not here.
    bestKey = bestScoreKey(game, subMode);
    modeDataId = Date::GetInstance().dataID(game, subMode);
    // Whole seconds, as the number kept there truncates to; read as an int, one beyond any int cannot overflow.
    adDelay = settings().getInt("adsPopUpTime", 0);

    armatureCache().add("action/fuhuoguang/fuhuoguang.ExportJson");
    startSong();
    player.isInGame = true;
    // Comes ahead of `addBackground`, which asks the same object for the current game's
    // background.
    player.setCurGameID(gameID);
    addBackground();
    colorManage = &add<ColorManage>({.z = 30});
    resultStand = &add<StillLayer>();
    player.resetPicInModes();
    // Mixes and the Christmas games have no row, so they skip this call.
    if (ModeConfig::GetInstance().getdataByID(gameID))
        player.gameOver({gameID, modeID});

    // Runs before the score and the help exist, so text sizes set here are in time for `showHelp`,
    // but `scoreLabel` cannot be used yet. `Wbody` comes last and finds both in place.
    initBaseModeStruct();
    GameStartShow(modeID, showsBanner);
    Wbody();
}

void ModeBase::startSong() {
    SongTool& songs = SongTool::GetInstance();
    musicManager = &MusicManager::getInstance();
    songs.randomPick = true;
    musicManager->resetMusic();
    // The random pick is meant for this one reset, so the shared flag is put back straight away.
    songs.randomPick = false;
}

void ModeBase::addBackground() {
    // The name has to be read before the node is moved into its cover below.
    std::unique_ptr<Node> node = ModeBaseData::GetInstance().getCurGameBgNode();
    // A picture hides the backdrops that games put at z -1 and -2; the plain colour does not.
    const int z = node->name() == plainBackground ? -2 : 0;
    background = &add<WindowCover>({.z = z}).add({.at = Vec2{}}, std::move(node));
}

void ModeBase::GameStartShow(int, bool showBanner) {
    scoreLabel = &addScoreText(*this, {.at = {winSize.width - 80, winSize.height - 60}, .z = 8, .tag = scoreLabelTag},
                               std::to_string(score), 80);
    scoreBg = &add<Sprite>(
        {.at = {winSize.width / 2, winSize.height - 50}, .z = 7, .tag = scoreBgTag, .opacity = 180, .visible = false},
        "image/universal/numBg.png");
    showHelp();
    if (showBanner)
        scheduleOnce(&ModeBase::showAds, bannerDelay);
}

void ModeBase::showHelp() {
    helpPanel = add<HelpPanel>({.z = 800}, gameID, modeID);
    helpPanel->setTextSizes(helpTextSizes);
}

Move ModeBase::nextMove() const {
    // While a question is open the answer is an empty move, and `chooseMove` is not consulted.
    return isAsked() ? Move{} : chooseMove();
}

bool ModeBase::isAsked() const {
    // The questions and the continue screen lie on the scene itself, over the game and its buttons.
    const Node* scene = this;
    // Climbs to the topmost node, since the game may lie several levels down. Then just the direct
    // children of that node are checked, and hidden ones do not count.
    while (scene->parent())
        scene = scene->parent();
    return std::ranges::any_of(scene->children(), [](const Node* over) {
        return over->isVisible() && (dynamic_cast<const DialogueTip*>(over) || dynamic_cast<const Relive*>(over) ||
                                     dynamic_cast<const DialogueTipForAndroid*>(over));
    });
}

void ModeBase::setHelpTextSize(int title, int line2, int line3) {
    helpTextSizes = {title, line2, line3};
    // Before the panel exists the sizes are merely kept, and `showHelp` applies them when it makes
    // one.
    if (helpPanel)
        helpPanel->setTextSizes(helpTextSizes);
}

// A best of 0 counts as none. A value found under the older key, say 120, is copied to the current
// key, so the next load finds it there and no longer looks at the old one.
void ModeBase::loadBest(std::string_view olderKey) {
    best = settings().getInt(bestKey);
    if (best != 0 || olderKey.empty())
        return;
    best = settings().getInt(olderKey);
    if (best != 0)
        settings().setInt(bestKey, best);
}

void ModeBase::loadBestTime(std::string_view olderKey) {
    best = settings().getInt(bestKey, noBestTime);
    if (best != noBestTime || olderKey.empty())
        return;
    // The older record is a float in seconds, so the default is `noBestTime` turned into seconds,
    // and a missing key passes through the same conversion below.
    const float olderSeconds = settings().getFloat(olderKey, noBestTime / 1000.0f);
    // A stored 0 is taken as no record, which leaves `best` at `noBestTime`; otherwise it would be
    // a time that nobody could beat.
    if (olderSeconds == 0)
        return;
    best = toMilliseconds(olderSeconds);
    settings().setInt(bestKey, best);
}

void ModeBase::gameRunCount(StartHints hintsToRemove) {
    // Later calls do nothing, so a game may call this on every touch without starting a second
    // timer.
    if (gameStarted)
        return;
    gameStarted = true;
    schedule(&ModeBase::gameRunTimeCount, playTickSeconds);
    if (helpPanel)
        helpPanel->setVisible(false);

    // Asking for both takes effect only if there is a finger hint. Without one the tip stays as
    // well, whereas asking for the tip alone removes it regardless.
    const bool both = hintsToRemove == StartHints::both && fingerHint;
    if (both || hintsToRemove == StartHints::finger)
        removeFingerHint();
    if (both || hintsToRemove == StartHints::tip)
        removeTipHint();
}

void ModeBase::addScore(int points) {
    score += points;
    scoreLabel->setNumber(score);
    // In a window 640 wide the label starts at x 560. Once it is 200 wide its reach is 110, so it
    // moves to 530 and its right edge stays 10 points inside.
    const float reach = scoreLabel->width() / 2 + scoreMargin;
    scoreLabel->setX(std::clamp(scoreLabel->x(), reach, winSize.width - reach));
}

void ModeBase::hideScore() {
    // Either node may still be missing if a game hides the score before `GameStartShow` has made
    // it.
    if (scoreLabel)
        scoreLabel->setVisible(false);
    if (scoreBg)
        scoreBg->setVisible(false);
}

void ModeBase::shieldTouches(bool on) {
    // The previous shield goes first in either case, so switching on twice does not stack two
    // layers.
    touchShield.discard();
    if (!on)
        return;
    auto& shield = add<Layer>({.z = 10});
    shield.setTouchEnabled(true);
    touchShield = shield;
}

int ModeBase::getRandomNumber(int low, int high) {
    return ColorManage::getRandomNumber(low, high);
}

bool ModeBase::checkCanPalyMusic() const {
    return musicManager->IsCanPlayMusic();
}

void ModeBase::playMusicByFile(const std::string& file) {
    if (!checkCanPalyMusic())
        return;
    audio().playEffect(file);
    // The names are kept so that `stopCollectMusic` can unload just the effects that this game has
    // played.
    playedEffects.insert(file);
}

void ModeBase::stopCollectMusic() {
    for (const std::string& file : playedEffects)
        audio().unloadEffect(file);
    playedEffects.clear();
}

void ModeBase::onAgainGame() {
    // The Christmas games have no row, and are no mixes.
    const bool isChristmas = gameID >= games::firstChristmas && gameID < games::firstChristmas + 1000;
    // The Christmas range is tested first, because a missing row alone would make those games look
    // like mixes.
    const bool isMix = !isChristmas && !ModeConfig::GetInstance().getdataByID(gameID);
    goTo({.type = isChristmas ? Screen::christmasGame
                  : isMix     ? Screen::mixGame
                              : Screen::game,
          .transition = Slide::none,
          .gameID = gameID,
          .modeID = modeID});
}

void ModeBase::restart() {
    // The new mode gets the same ids and goes through `init` again, so nothing of the finished
    // round is carried over in the object. The fade of zero length makes the change immediate.
    director().replaceScene(scene(maker, gameID, modeID), {Transition::Kind::Fade, 0});
}

void ModeBase::showAds() {
    BridgeAd::showAds();
}

void ModeBase::showAdsAgainSoon() {
    scheduleOnce("banner again", 1, [this] { showAds(); });
}

void ModeBase::hideAds() {
    BridgeAd::hideAds();
}

void ModeBase::showInterstritial(int kind) {
    BridgeAd::showInterstitial(kind);
}

void ModeBase::InterstritialAds() {
    const MODE_DATA_STRUCT* entry = ModeConfig::GetInstance().getdataByID(gameID);
    // Games without a row, such as mixes, use kind 0.
    showInterstritial(entry ? entry->record->interstitialKind : 0);
}

} // namespace nivaro
