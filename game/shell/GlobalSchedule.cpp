/*
 * Runs the work of each tick from one timer: events, the host's flags, the network clock and the
 * requests to the server. Requests go out one at a time, and the next waits for
 * `setCanRequestMessage(true)` or for the interval to pass. Once `finished` is set, the requests
 * rest until `stop` clears the progress, while the other work goes on.
 */
#include "game/shell/GlobalSchedule.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Services.h"
#include "engine/scene/Director.h"
#include "game/bridge/BridgeAd.h"
#include "game/bridge/Http.h"
#include "game/bridge/QMEventHelper.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/DialogueTipForAndroid.h"

namespace nivaro {

namespace {

/// Seconds from one try to the next while no good reply comes.
constexpr double requestInterval = 10;
// Counted from the last good reply. With no reply at all, tries go out at about 0, 10, 20 and 30
// seconds, and the fourth ends the requests.
constexpr int mostTries = 4;

void actOnHostFlags(std::uint32_t flags) {
    if (flags & BridgeAd::backPressed) {
        const BridgeAd::Advert advert = BridgeAd::advert();
        DialogueTipForAndroid::addTip(advert.imageFile, advert.url);
    }
    // Tested apart from the back key, so one tick can deal with both.
    if (flags & (BridgeAd::videoWatched | BridgeAd::videoRewarded)) {
        ModeBaseData::GetInstance().reSetWatchVideoOver(true);
        director().resume();
    }
}

} // namespace

GlobalSchedule& GlobalSchedule::getInstance() {
    return service<GlobalSchedule>();
}

void GlobalSchedule::stop() {
    // Looks the service up without `getInstance`, as there is nothing to stop if none is found.
    if (auto* tick = findService<GlobalSchedule>()) {
        tick->timers.unscheduleAll();
        // Undoes a pause as well, which would otherwise hold back the next `start`.
        tick->resume();
        tick->progress = {};
    }
}

void GlobalSchedule::start(float interval, float delay) {
    const auto begin = [this, interval] {
        timers.schedule(&GlobalSchedule::globalUpdate, interval, {this, &GlobalSchedule::globalUpdate});
    };
    if (delay > 0)
        timers.scheduleOnce("begin", delay, begin);
    else
        begin();
}

void GlobalSchedule::setCanRequestMessage(bool can) {
    progress.canRequest = can;
    resetRequestCount();
}

void GlobalSchedule::globalUpdate(float seconds) {
    QMEventHelper::getInstance().update();
    actOnHostFlags(BridgeAd::NeedDealAndroidMutexData());
    advanceNetworkClock(seconds);
    if (!progress.finished)
        advanceRequests(seconds);
}

void GlobalSchedule::advanceNetworkClock(float seconds) {
    // One second a frame at most; a long frame is caught up with over the next ones.
    if (hasElapsed(progress.secondAccumulator, 1)) {
        // Takes off one second instead of clearing, so the rest is kept: 1.25 goes on as 0.25.
        progress.secondAccumulator -= 1;
        Http::getInstance().updateCurTime();
    }
    progress.secondAccumulator += seconds;
}

void GlobalSchedule::advanceRequests(float seconds) {
    progress.elapsed += seconds;
    if (progress.canRequest)
        sendNextRequest();
    if (hasElapsed(progress.elapsed, requestInterval)) {
        progress.canRequest = true;
        progress.elapsed = 0;
    }
    if (progress.requestCount >= mostTries)
        progress.finished = true;
}

void GlobalSchedule::sendNextRequest() {
    // Closed before the request goes out, so that a reply that opens it again is not overwritten.
    progress.canRequest = false;
    ++progress.requestCount;
    Http& server = Http::getInstance();
    if (!server.isPopularReceived())
        server.requestPopularID();
    else if (!server.isPlayerNewsReceived())
        server.requestPlayerNews();
    else
        progress.finished = true;
}

} // namespace nivaro
