#pragma once

#include "engine/Application.h"
#include "engine/core/Geometry.h"

namespace nivaro {

/// The game as the engine starts, pauses and resumes it.
class AppDelegate final : public Application {
public:
    // The main menu does two things once for each launch. These settings say whether it has yet.
    static constexpr const char* signInDueKey = "REPLAYGAME";
    static constexpr const char* sdkStartedKey = "GAME_EXTENSION_NUMBER";

    AppDelegate();
    ~AppDelegate() override;

    /// What the game shows first in a window of `frame` pixels, which can be decoded before it launches.
    static const char* firstPicture(Size frame);

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

} // namespace nivaro
