/*
 * Passes the game's requests on to the host and collects what the host reports back. Reports may
 * come on another thread, so most are kept as bits or as an advert behind one lock, and the game
 * fetches them with `NeedDealAndroidMutexData` and `advert`. Rating prompts and the count of
 * offline launches are decided here, from values in the settings.
 */
#include "game/bridge/BridgeAd.h"

#include "engine/core/MainThread.h"
#include "engine/core/Services.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "game/bridge/ImagePicker.h"
#include "game/bridge/QMEventHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nivaro {
namespace {

constexpr const char* _strVersion = "5.0";
constexpr const char* ratedVersionKey = "rate_ver";
constexpr const char* gameCountKey = "gamen";
constexpr const char* offlineLaunchesKey = "UN_NETWORK_NUMS";
constexpr int gamesPerRatingPrompt = 15;

/// Hears the host, on whichever thread it speaks, and keeps its news for the engine's thread.
class Inbox final : public HostListener {
public:
    // `heard` is declared last but is already bound here, as members are initialised before the
    // constructor's body runs.
    Inbox() { heard.setListener(this); }
    ~Inbox() override {
        // The host service may be gone or replaced by now, so the listener is withdrawn only from
        // the very host it was given to.
        if (findService<Host>() == &heard)
            heard.setListener(nullptr);
    }

    std::mutex lock;
    std::uint32_t _dwAndroidMutexFlag = 0;
    BridgeAd::Advert advert;

private:
    void onAdPictureDownloaded(const std::string& file, const std::string& link) override {
        const std::lock_guard guard(lock);
        advert = {file, link};
    }

    void onMicrophoneLevel(float level) override {
        constexpr float largest = 2e9f; // still an int
        // A level of 0.5 is sent as 50. NaN would pass through `clamp` unchanged, and converting
        // it or a value beyond the int range is undefined, so both are dealt with before the cast.
        const float hundredths = std::isnan(level) ? 0 : std::clamp(level * 100, -largest, largest);
        QMEventHelper::getInstance().dispatchQMEvent("vol", "", static_cast<int>(hundredths));
    }

    void onRatingDone() override { BridgeAd::rateOk(); }

    // The tick that takes the flag does not run while the director is paused, so it cannot do the resuming.
    void onVideoFinished(bool completed) override {
        if (completed)
            BridgeAd::TrySetAndroidMutexData(BridgeAd::videoWatched);
        // A video that was broken off resumes the game too; it just leaves no `videoWatched` bit.
        director().resume();
    }

    void onBackPressed() override { BridgeAd::TrySetAndroidMutexData(BridgeAd::backPressed); }

    void onPictureSaved(const std::string& path) override {
        // The path is captured by copy because the lambda may run after the host's string is gone.
        runOnMainThread([path] { postEvent(ImagePicker::pictureEvent, path); });
    }

    Host& heard = host();
};

Inbox& inbox() {
    return service<Inbox>();
}

} // namespace

// Drops all news that has not been fetched, bits and advert together under one lock.
bool BridgeAd::Init() {
    const std::lock_guard guard(inbox().lock);
    inbox()._dwAndroidMutexFlag = 0;
    inbox().advert = {};
    return true;
}

void BridgeAd::TrySetAndroidMutexData(std::uint32_t bits) {
    const std::lock_guard guard(inbox().lock);
    // Bits are added to those still waiting, so different events survive side by side, while the
    // same event reported twice before a fetch counts once.
    inbox()._dwAndroidMutexFlag |= bits;
}

std::uint32_t BridgeAd::NeedDealAndroidMutexData() {
    const std::lock_guard guard(inbox().lock);
    // Reading and clearing happen under the same lock. In two steps, a bit set between them would
    // be lost.
    return std::exchange(inbox()._dwAndroidMutexFlag, 0);
}

BridgeAd::Advert BridgeAd::advert() {
    const std::lock_guard guard(inbox().lock);
    // Returned as a copy, so the caller can use it while the host replaces the original.
    return inbox().advert;
}

// A direct call opens the store and counts as rated at once. Otherwise nothing happens when this
// version is already rated, even with `force`.
void BridgeAd::rate(bool direct, bool force) {
    if (direct) {
        gotoLink(storeLink);
        rateOk();
        return;
    }
    if (settings().getString(ratedVersionKey) == _strVersion)
        return;
    const int games = settings().getInt(gameCountKey);
    // The count starts at 0 and the first 14 calls raise it to 14; the 15th finds 14, asks, and
    // sets it back to 0. A forced prompt restarts the count too.
    const bool due = force || games >= gamesPerRatingPrompt - 1;
    settings().setInt(gameCountKey, due ? 0 : games + 1);
    if (due)
        host().rate(localized("Enjoy Nivaro 4?", "玩得很开心？"),
                    localized("Rate this game so we can keep more fun updates coming!",
                              "如果喜欢我们的游戏，请给我们一个好评，谢谢！"),
                    localized("Rate Now!", "欣然前往"), localized("Later", "残忍拒绝"));
}

// The stored version silences further prompts until `_strVersion` changes, and the bit tells the
// game that a rating was made.
void BridgeAd::rateOk() {
    settings().setString(ratedVersionKey, _strVersion);
    TrySetAndroidMutexData(ratingDone);
}

// Asking also counts: each call made while offline raises the stored number before returning it,
// so calling twice in one launch adds two. Being online leaves the number as it is.
int BridgeAd::getUnNetWorkNums() {
    if (!isEnableNetwork())
        settings().setInt(offlineLaunchesKey, settings().getInt(offlineLaunchesKey) + 1);
    return settings().getInt(offlineLaunchesKey);
}

void BridgeAd::resetUnNetWorkNums() {
    settings().setInt(offlineLaunchesKey, 0);
}

const char* BridgeAd::languageWord() {
    return localized("en", "cn");
}

void BridgeAd::share(int value) {
    host().share(languageWord(), value);
}

void BridgeAd::pushMessage(int seconds, const std::string& message) {
    // The host takes the message first and the delay second, the reverse of this method.
    host().pushMessage(message, seconds);
}

void BridgeAd::showAds() {
    host().showAds();
}

void BridgeAd::hideAds() {
    host().hideAds();
}

void BridgeAd::showInterstritial(int first, int second) {
    host().showInterstritial(first, second);
}

bool BridgeAd::isVideoReady() {
    return host().isVideoReady();
}

void BridgeAd::showVideo() {
    host().showVideo();
}

void BridgeAd::gotoMore() {
    host().gotoMore();
}

void BridgeAd::gotoLink(const std::string& link) {
    host().gotoLink(link);
}

void BridgeAd::openPhoto() {
    host().openPhoto();
}

void BridgeAd::openCamera() {
    host().openCamera();
}

void BridgeAd::openMicrophone() {
    host().openMicrophone();
}

void BridgeAd::closeMicrophone() {
    host().closeMicrophone();
}

void BridgeAd::addLoading() {
    host().showLoading();
}

void BridgeAd::removeLoading() {
    host().removeLoading();
}

bool BridgeAd::isTaiWanChinese() {
    return host().isTaiWanChinese();
}

std::string BridgeAd::getPackageName() {
    return host().getPackageName();
}

std::string BridgeAd::getMainApp() {
    return host().getMainApp();
}

std::string BridgeAd::getRandApp() {
    return host().getRandApp();
}

bool BridgeAd::isAppInstalled(const std::string& package) {
    return host().isAppInstalled(package);
}

void BridgeAd::GASend(const std::string& category, const std::string& action) {
    host().GASend(category, action);
}

} // namespace nivaro
