#pragma once

#include "engine/Application.h"

namespace nivaro {

/// The game as the engine starts, pauses and resumes it.
class AppDelegate final : public Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

} // namespace nivaro
