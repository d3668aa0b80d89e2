#pragma once

#include "engine/scene/Timers.h"

namespace nivaro {

/// The work of every frame that belongs to no screen: the host's news, the network clock, and asking the game server
/// for the popular games and then the player news.
class GlobalSchedule {
public:
    static GlobalSchedule& getInstance();
    /// Ends the tick and forgets how far the requests had come.
    static void stop();

    /// Both in seconds.
    void start(float interval, float delay = 0);
    void pause() { timers.setPaused(true); }
    void resume() { timers.setPaused(false); }

    /// A good reply passes true, so that the next request goes out at once.
    void setCanRequestMessage(bool can);
    void resetRequestCount() { progress.requestCount = 0; }

    void globalUpdate(float seconds);

private:
    struct Progress {
        bool canRequest = true;
        bool finished = false;
        /// Since the last good reply.
        int requestCount = 0;
        /// Seconds towards the next try.
        double elapsed = 0;
        /// Seconds towards the next step of the network clock.
        double secondAccumulator = 0;
    };

    void advanceNetworkClock(float seconds);
    void advanceRequests(float seconds);
    void sendNextRequest();

    Timers timers;
    Progress progress;
};

} // namespace nivaro
