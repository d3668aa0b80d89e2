#pragma once

#include "game/result/TipBar.h"

namespace nivaro {

/// "GET 100 FOR FREE", for a video.
class VideoBar final : public TipBar {
public:
    VideoBar();
};

/// The way to the capsule lottery, or how many diamonds are missing for a draw.
class CapsuleBar final : public TipBar {
public:
    CapsuleBar();

    void updateGashapon();

private:
    static void button_Gashapon();
};

/// The next timed present: a countdown, and then the offer to open it.
class PresentBar final : public TipBar {
public:
    PresentBar();

    /// Records the present as taken and starts the wait for the next.
    void getSetGetGiftData();

private:
    void loadPresent();
    void UpdateCountDownNum();
    void GiftTimeUpdateCall();
    void UpdatePresentCountDown();

    int presentID = 0;
    /// Seconds.
    int countdown = 0;
};

/// Starts a new chain of presents once the last one has been over for six hours.
void restartPresentsWhenDue();

/// M:SS, or from an hour up H:MM:SS.
std::string waitingTimeText(int seconds);

} // namespace nivaro
