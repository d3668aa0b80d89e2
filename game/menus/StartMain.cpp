/*
 * Builds the main menu and plays the current tune while the player chooses where to go. The
 * constructor makes the buttons first, because the badge check and the rewards use vipButton and
 * signButton. Two timers follow: one fills the VIP badge once network time is known, the other
 * plays the tune. The event handlers that change the screen go through leave, which stops timers
 * and music before the slide, and onExit puts the stored song back.
 */
#include "game/menus/StartMain.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/modes/framework/ColorManage.h"
#include "game/result/ResultButtons.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/Fonts.h"
#include "game/shell/Swipe.h"
#include "game/shell/TimeTool.h"
#include "game/shell/WindowShape.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

using ButtonName = BridgeAd::E_ButtonName;

// The picture files are numbered from 0, so this is one more than the highest number.
constexpr int playPictureCount = 4;
/// Of the window's height.
constexpr float playButtonShare = 0.45f;
constexpr Size cornerButtonSize{86, 86};
constexpr int badgedVipGames[] = {games::vipSnake, games::blockCatch, games::fallingBlocks, games::mergePuzzle};
constexpr float badgeInterval = 0.2f;

// Called for every menu, but the stored flag lets the start through once. On a window 1386 high or
// more nothing starts and the flag stays 0, so the next menu tests again.
void startSdkOnce() {
    constexpr float tallestWindow = 1386;
    if (settings().getInt(AppDelegate::sdkStartedKey) == 0 && windowSize().height < tallestWindow) {
        BridgeAd::startQMSdk();
        settings().setInt(AppDelegate::sdkStartedKey, 1);
    }
}

/// Plays the figure's animation now and again after each pause.
void keepStirring(KeyframeNode& figure, Looping looping, float (*drawPause)()) {
    figure.play(0, looping);
    // A new pause is drawn each round, and it is counted from the start of the play, not from its
    // end.
    figure.run(act::after(drawPause(), [&figure, looping, drawPause] { keepStirring(figure, looping, drawPause); }));
}

float capsulePause() {
    // A draw of 3 gives 2.3 seconds and a draw of 7 gives 4.3, in steps of half a second.
    return 0.8f + 0.5f * randomInt(3, 7);
}

float rewardPause() {
    return static_cast<float>(randomInt(2, 5));
}

} // namespace

std::unique_ptr<Scene> StartMain::scene() {
    return Scene::with(std::make_unique<StartMain>());
}

std::string StartMain::beginnerKey() {
    return fmt::format("beginner_v{}_{}", ModeBaseData::version1, ModeBaseData::version2);
}

// The stored song is read before anything here can change it; onExit and event_Music go back to
// it.
StartMain::StartMain() : storedSongId(MusicManager::storedSongId()) {
    settings().setBool(ResultButtons::cameFromResultKey, false);
    ModeBaseData::GetInstance().isInGame = false;
    // It is stored, so quitting on the VIP screen would make a VIP game of the next song.
    ModeBaseData::GetInstance().SetIsVIPMode(false);
    initOldDataBefour();
    Wbody();
    // Repeated because the network time may become known only after the menu is up.
    schedule(&StartMain::ShowNetDataUI, badgeInterval);
    onSwipe(*this, Swipe::left, [this] { leave(Screen::modeBrowser, Slide::fromRight); });
    offerRewards();
    coinUIShow();

    // The drum and the click have no tune to offer.
    if (musicManager.getCurMelodyID() <= Instrument::harp)
        schedule(&StartMain::autoPlayMusic, musicManager.getPlaySpeed());
    // Both calls wait until the constructor is done, and the SDK start comes before the ads are
    // hidden.
    run(act::after(0.01f, act::sequence(&startSdkOnce, &BridgeAd::hideAds)));
}

void StartMain::onExit() {
    // The lottery button calls goTo without leave, so the music has to be stopped here as well.
    musicManager.stopBackgroundMusic();
    musicManager.changeMusic(storedSongId);
}

void StartMain::initOldDataBefour() {
    settings().setFloat("adsPopUpTime", 0.1f);
    // The key contains the version numbers and reads as true when absent, so the colour setting is
    // written by the first menu after a change of version and then left alone.
    if (settings().getBool(beginnerKey(), true)) {
        settings().setInt(ColorManage::numberKey, ColorManage::anyFixedColor);
        settings().setBool(beginnerKey(), false);
    }
}

void StartMain::Wbody() {
    const Size square = winSize * 0.5f;
    // Equal numbers, the bottom left and top right squares, are black and the other two white. At
    // -1 they lie under the rest of the menu.
    for (const int row : {0, 1}) {
        for (const int column : {0, 1})
            add<ColorLayer>({.at = square.at({column, row}), .z = -1}, row == column ? colors::black : colors::white,
                            square);
    }
    const Vec2 logoRise{0, isTablet() ? 20 : 0};
    add<Sprite>({.at = winSize.at({0.5f, 0.74f}) + logoRise, .z = 5},
                localized("ui/startMain/gameLogo.png", "ui/startMain/gameLogoCN.png"));
    createButtons();
    createCornerButtons();
}

void StartMain::createButtons() {
    const float left = winSize.width / 4;
    const float right = 3 * left;
    // Both rows follow the window's height. At 1136 the upper one is at 0.45 * 1136 - 160 = 351
    // and the lower at 0.14 * 1136 = 159, or 149 on a tablet.
    const float upper = playButtonShare * winSize.height - 160;
    const float lower = 0.14f * winSize.height - (isTablet() ? 10 : 0);

    addPlayButton();
    addMusicButton({right, upper});
    vipButton = &add<Button>({.at = {left, upper}, .z = 6}, "button_bg001.png");
    vipButton->setTitle("Vip", fonts::bold, isChinese ? 50 : 42).onTap([this] { event_VIP(); });
    // Starts hidden; ShowNetDataUI shows it when there is a number to put in it.
    vipButton->add({.at = vipButton->size().at({0.07f, 0.82f}), .visible = false}, createTipCircle(0));

    const char* plate = "Button_Rectangle200x74.png";
    const float captionSize = isChinese ? 38 : 36;
    add<Button>({.at = {left, lower}, .z = 3, .color = Color{228, 228, 228}}, plate)
        .setTitle(localized("Settings", "设 置"), titleFontName, captionSize, colors::black)
        .onTap([this] { event_Set(); });
    add<Button>({.at = {right, lower}, .z = 6, .color = Color{137, 109, 146}}, plate)
        .setTitle(localized("Theme", "主 题"), titleFontName, captionSize)
        .onTap([this] { event_Theme(); });
}

void StartMain::addPlayButton() {
    const std::string picture =
        fmt::format("ui/startMain/button_start{}{}.png", isChinese ? "CN" : "", randomInt(0, playPictureCount - 1));
    auto& button = add<Button>({.at = winSize.at({0.5f, playButtonShare}), .z = 5, .name = "start"}, picture);
    button.onTap([this] { event_Start(); });
    button.run(act::forever(act::thereAndBack(act::moveBy(0.6f, {0, 8}))));
}

void StartMain::addMusicButton(Vec2 at) {
    auto& button = add<Button>({.at = at, .z = 6, .name = "music"}, "button_bg002.png");
    button.onTap([this] { event_Music(); });
    const auto& caption = button.add<Label>({.at = button.size().centre() - Vec2{18, 0}, .z = 2},
                                            localized("Play", "音乐"), titleFontName, isChinese ? 50 : 42);
    auto& note = button.add<Sprite>({.anchor = anchor::bottom, .z = 2}, "ui/startMain/music001.png");
    // The anchor is at the note's foot, so the note is lowered by half its height to line up with
    // the caption, and grows upwards when it wobbles. Sideways the two overlap by 10: a caption of
    // 90 and a note of 40 put their centres 65 - 10 = 55 apart.
    note.setPosition(caption.position() + Vec2{(caption.width() + note.width()) / 2 - 10, -note.height() / 2});

    std::vector<Action> wobble = act::listOf(act::delay(2));
    for (const float scale : {1.2f, 0.9f, 1.05f, 0.95f, 1.0f})
        wobble.push_back(act::scaleTo(0.1f, scale));
    note.run(act::forever(act::sequence(std::move(wobble))));
}

void StartMain::createCornerButtons() {
    // The figure is created by name below, so its data has to be in the cache first.
    armatureCache().add("action/dandan/dandan.ExportJson");
    Widget& lottery = addCornerButton({15, winSize.height - 15}, "lottery");
    keepStirring(lottery.add<Armature>({.at = {33, 50}}, "dandan"), Looping::AsAuthored, capsulePause);
    lottery.onTap([this] {
        BridgeAd::onTalkingDataEvent(ButtonName::capsuleLottery);
        playMusic();
        goTo(Screen::capsuleLottery, Slide::fromLeft);
    });

    // Each corner button is placed from the one before, so moving the first moves all three. Their
    // left edges come out at 15, 75 and 160.
    Widget& video = addCornerButton(lottery.position() + Vec2{60, 16}, "free_diamonds");
    keepStirring(video.add<AnimatedLayout>({.at = {43, 0}}, "zuanshi/zuanshi.csb"), Looping::Once, rewardPause);
    video.onPress([this] {
        BridgeAd::onTalkingDataEvent(ButtonName::freeDiamonds);
        showWatchAdvs();
    });

    signButton = &addCornerButton(video.position() + Vec2{85, 2}, "sign_in");
    keepStirring(signButton->add<AnimatedLayout>({.at = {43, 0}, .scale = 0.95f}, "libao/libao.csb"), Looping::Once,
                 rewardPause);
    signButton->onTap([this] { event_Sign(); });
}

Widget& StartMain::addCornerButton(Vec2 topLeft, const char* name) {
    return add<Layout>({.at = topLeft, .anchor = anchor::topLeft, .name = name}, cornerButtonSize);
}

void StartMain::ShowNetDataUI() {
    if (!TimeTool::GetInstance().IsGetNetTime())
        return;
    int untried = 0;
    // Counts games, not updates: numbers of 2, 0, 1 and 0 for the four games make a badge of 2.
    for (const int game : badgedVipGames)
        untried += ModeConfig::GetInstance().getModeUpdateNum(game, 1) > 0;
    if (untried > 0) {
        showTipCircle(*vipButton);
        setTipText(*vipButton, std::to_string(untried));
    }
}

void StartMain::autoPlayMusic() {
    musicManager.autoPlayMusicOne();
}

void StartMain::event_Start() {
    BridgeAd::onTalkingDataEvent(ButtonName::play);
    leave(Screen::modeBrowser, Slide::fromRight);
}

void StartMain::event_Music() {
    BridgeAd::onTalkingDataEvent(ButtonName::music);
    // The stored song is put back before the chooser is opened, not just in onExit.
    musicManager.changeMusic(storedSongId);
    leave(Screen::songChooser, Slide::fromRight);
}

void StartMain::event_VIP() {
    BridgeAd::onTalkingDataEvent(ButtonName::vipModes);
    leave(Screen::vipModes, Slide::fromLeft);
}

void StartMain::event_Set() {
    BridgeAd::onTalkingDataEvent(ButtonName::settings);
    leave(Screen::settings, Slide::fromLeft);
}

void StartMain::event_Theme() {
    BridgeAd::onTalkingDataEvent(ButtonName::themeGallery);
    leave(Screen::themeGallery, Slide::fromRight);
}

void StartMain::leave(Screen screen, Slide slide) {
    // The timers go first, so that autoPlayMusic can't sound again after the stop while the screen
    // slides away.
    unscheduleAll();
    musicManager.stopBackgroundMusic();
    playMusic();
    goTo(screen, slide);
}

void StartMain::playMusic() {
    musicManager.buttonSound();
}

} // namespace nivaro
