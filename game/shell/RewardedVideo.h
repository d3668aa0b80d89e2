#pragma once

#include <functional>

namespace nivaro {

class Node;

/// Videos that the player watches for a reward.
///
///     if (RewardedVideo::play(*this, [this] { grantReward(); }))
///         stopCountdown();
class RewardedVideo {
public:
    /// Where the message box has its line when no video is ready.
    enum class Apology { asTitle, asText, asSentence };

    /// Asks the host for a video and waits for its end. Without one it apologises and answers false.
    static bool play(Node& owner, std::function<void()> onWatched, Apology apology = Apology::asTitle);
    /// Calls `onWatched` once, when a video has been watched to its end, and lowers the flag that says so. The wait
    /// ends with `owner`, and a further call, for any owner, replaces it.
    static void await(Node& owner, std::function<void()> onWatched);
    static void stopWaiting(Node& owner);
};

} // namespace nivaro
