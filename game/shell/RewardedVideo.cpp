/*
 * Pays for a watched video by polling a flag in `ModeBaseData`. `play` lowers the flag, starts the
 * wait and only then shows the video. `await` schedules the poll on the owner and remembers that
 * owner in a shared service, so that the next call can end the wait before it.
 */
#include "game/shell/RewardedVideo.h"

#include "engine/core/Services.h"
#include "engine/host/Host.h"
#include "engine/io/Language.h"
#include "engine/scene/Node.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/ModeBaseData.h"

namespace nivaro {

namespace {

constexpr const char* pollKey = "checkVedioIsOver";
constexpr float pollInterval = 0.02f;

/// The node that the next finished video pays.
struct Claimant {
    Handle<Node> node;
};

void apologise(RewardedVideo::Apology apology) {
    const std::string line = localized("Video will be available soon", "视频准备中,请稍候");
    if (apology == RewardedVideo::Apology::asTitle)
        showMessageBox(line, "");
    else
        showMessageBox("", apology == RewardedVideo::Apology::asSentence ? line + "." : line);
}

} // namespace

bool RewardedVideo::play(Node& owner, std::function<void()> onWatched, Apology apology) {
    if (!BridgeAd::isVideoReady()) {
        apologise(apology);
        return false;
    }
    // An earlier video whose offer had gone when it ended must not pay for this one.
    ModeBaseData::GetInstance().reSetWatchVideoOver(false);
    await(owner, std::move(onWatched));
    BridgeAd::showVideo();
    return true;
}

// Unlike `play`, this does not lower the flag first: if it is already up, the first poll pays.
void RewardedVideo::await(Node& owner, std::function<void()> onWatched) {
    Handle<Node>& claimant = service<Claimant>().node;
    // The flag is shared, so two polling nodes would compete for one video.
    if (claimant)
        stopWaiting(*claimant);
    claimant = owner;
    owner.schedule(pollKey, pollInterval, [&owner, onWatched = std::move(onWatched)] {
        auto& player = ModeBaseData::GetInstance();
        if (!player.getIsWatchVideoOver())
            return;
        player.reSetWatchVideoOver(false);
        // The poll ends before the call, because ending it afterwards would also cancel a new wait
        // that `onWatched` had begun for the same owner.
        stopWaiting(owner);
        onWatched();
    });
}

void RewardedVideo::stopWaiting(Node& owner) {
    owner.unschedule(pollKey);
}

} // namespace nivaro
