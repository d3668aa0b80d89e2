/*
 * Sets the game up at launch and keeps reminders and sound in step with its moves to and from the
 * background. `onLaunch` prepares the design size, the search paths and the settings before it
 * makes the first scene, which depends on them. Pending messages are cleared at construction and
 * on every change between foreground and background, and new ones are scheduled only on the way
 * out. The destructor stops the global schedule that the launch started.
 */
#include "game/shell/AppDelegate.h"

#include "engine/audio/Audio.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/draw/FrameCache.h"
#include "engine/io/Files.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/DataConfig.h"
#include "game/data/Instrument.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/CLoading.h"
#include "game/shell/GlobalSchedule.h"
#include "game/shell/LogoLayer.h"

#include <malloc.h>

namespace nivaro {

namespace {

constexpr Size tallDesign{640, 1136};
constexpr Size wideDesign{768, 1024};
/// Height over width.
constexpr float leastTallRatio = 1.5f;
/// Blocks from this size up, such as decoded pictures, go back to the system when they are freed. The C library would
/// otherwise raise the limit to the largest block freed so far, and keep what a screen decoded after it has gone.
constexpr int ownMappingBytes = 2 << 20;

// clang-format off
constexpr const char* searchPaths[] = {
    "2048_Res", "action", "action/theme", "action/theme/baixuegongzhu", "action/theme/shengdanjie",
    "action/theme/shengdanjie/shengdanjie1", "action/theme/shengdanjie/shengdanjie2",
    "action/theme/shengdanjie/shengdanjie3", "action/theme/shengdanjie/shengdanjie4", "action/theme/wanshengjie",
    "action/theme/wanshengjie/wanshengjie1", "action/theme/wanshengjie/wanshengjie2",
    "action/theme/wanshengjie/wanshengjie3", "action/theme/wanshengjie/wanshengjie4", "action/theme/xiaonvhai",
    "action/zhutidonghua", "xuejianguanfangban", "collectPicture", "en.lproj", "fonts", "MailPicture", "Mode79",
    "music", "music/Classic_mp3", "music/collectMusic", "music/Drum_mp3", "music/Dubstep_mp3", "music/Guitar_mp3",
    "music/musicOther", "music/Piano_mp3", "music/Zither_mp3", "music/Harp_mp3", "music/System_mp3", "newRes",
    "newRes/background", "newRes/FruitsCutRes", "newRes/GameIcn", "newRes/OtherPic", "newRes/OtherPic/RovudUduder",
    "newRes/partical", "newRes/Theme", "newRes/Theme/halloween1", "newRes/Theme/halloween2", "newRes/Theme/halloween3",
    "newRes/Theme/halloween4", "newRes/Theme/scene19", "newRes/Theme/scene20", "newRes/Theme/scene21",
    "newRes/Theme/scene22", "newRes/Theme/scene23", "newRes/Theme/scene24", "newRes/Theme/scene25",
    "newRes/Theme/scene26", "newRes/Theme/scene27", "newRes/Theme/scene28", "newRes/Theme/scene_bgm2", "resChristmas",
    "Shop", "shopImage", "Splendid", "Start", "tables", "tables/musicJson", "tables/path_chinese",
    "tables/path_english", "textFront", "tileSkin", "tileSkin/skin_collect", "Nivaro", "zh-Hans.lproj", "zhutidonghua",
    "ZigRush", "image/Particle3D", "image/Particle3D/materials", "image/Particle3D/scripts",
    "image/Particle3D/textures",
};
// clang-format on

Size designFor(Size frame) {
    // A window of 640 x 960 has a ratio of exactly 1.5 and gets the tall design; 768 x 1024 has
    // about 1.33 and gets the wide one, as does a window that is wider than high.
    return frame.height / frame.width >= leastTallRatio ? tallDesign : wideDesign;
}

/// The ids of the reminder's texts.
constexpr int firstReminder = 101;
constexpr int lastReminder = 105;
constexpr int leastReminderSeconds = 10;

/// Early versions numbered the instruments from 0 to 4.
void migrateInstrument() {
    constexpr const char* pendingKey = "is_need_reset_meledyId";
    constexpr int firstRenumbered = 2;
    constexpr Instrument renumbered[] = {Instrument::drum, Instrument::classic, Instrument::off};
    // A missing key counts as pending, so the first launch passes through here too.
    if (!settings().getBool(pendingKey, true))
        return;
    int instrument = settings().getInt(instrumentSetting);
    // 0 and 1 keep their meaning. 2 becomes drum, 3 classic and 4 off, while anything higher falls
    // back to piano.
    if (instrument >= firstRenumbered) {
        const int index = instrument - firstRenumbered;
        instrument = static_cast<int>(index < std::ssize(renumbered) ? renumbered[index] : Instrument::piano);
    }
    settings().setInt(instrumentSetting, instrument);
    // Without this, the next launch would take the new number for an old one and renumber it
    // again.
    settings().setBool(pendingKey, false);
}

// Schedules a text picked at random for the moment the next present is due. No reminder is sent
// when the text is not in the table or the wait is under ten seconds.
void remindOfNextPresent() {
    const tagDataLoading* reminder =
        DataConfig::getInstance().loadingTexts.find(randomInt(firstReminder, lastReminder));
    const int seconds = ModeBaseData::GetInstance().getGiftCountTime();
    if (reminder && seconds >= leastReminderSeconds)
        BridgeAd::pushMessage(seconds, reminder->text.in(isChinese()));
}

} // namespace

AppDelegate::AppDelegate() {
    BridgeAd::clearAllMessage();
}

AppDelegate::~AppDelegate() {
    frameCache().clear();
    GlobalSchedule::stop();
}

// Uses the same choice of design as `onLaunch`, so a picture decoded in advance fits the layout
// that follows. Being static, it needs no running game.
const char* AppDelegate::firstPicture(Size frame) {
    return CLoading::picture(designFor(frame));
}

bool AppDelegate::onLaunch() {
#ifdef M_MMAP_THRESHOLD
    // The option does not exist in every C library, hence the guard. At four bytes a pixel, a
    // picture of 640 x 1136 takes 2,908,160 bytes, which is above the limit of 2,097,152 and so
    // gets a mapping of its own.
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
#endif
    BridgeAd::Init();
    const Size frame = director().frameSize();
    // Must come before the first scene, because screens lay themselves out by the window size.
    director().setDesignSize(designFor(frame));
    for (const char* folder : searchPaths)
        files().addSearchPath(folder);

    // These two settings outlast a run, so they are put back at each launch to let the main menu
    // do its once-per-launch work again.
    settings().setBool(signInDueKey, true);
    settings().setInt(sdkStartedKey, 0);
    migrateInstrument();

    director().replaceScene(LogoLayer::scene());
    GlobalSchedule::getInstance().start(frameTime);
    return true;
}

void AppDelegate::onEnterBackground() {
    // Clear first: after the two calls that schedule messages, this would delete the new ones as
    // well.
    BridgeAd::clearAllMessage();
    remindOfNextPresent();
    BridgeAd::pushMessageOfTime();
    ModeBaseData::GetInstance().setPressHomeForGiftCount(true);
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
}

void AppDelegate::onEnterForeground() {
    // The player is back, so reminders that are still waiting have lost their purpose.
    BridgeAd::clearAllMessage();
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
}

} // namespace nivaro
