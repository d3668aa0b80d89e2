#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "game/data/DataConfig.h"

#include <gmock/gmock.h>

namespace nivaro {

/// The package's tables, empty settings and a clock that stands still; no scene runs.
class DataFixture : public testing::Test {
    ServiceScope services;

protected:
    /// 1 January 2026, noon.
    static constexpr std::int64_t startTime = 1767268800;

    DataFixture() {
        seedRandom(1);
        provide<Clock>(std::make_unique<ManualClock>(startTime));
    }

    /// The table store, for a test that brings rows of its own. Change it before a view is built.
    static DataConfig& tables() { return service<DataConfig>(); }
    static ManualClock& clock() { return static_cast<ManualClock&>(wallClock()); }

    /// Builds a shared object anew, as the next launch would, and leaves the settings and the files.
    template <class Service>
    static Service& relaunch() {
        return provide(std::make_unique<Service>());
    }

    /// Answers its full path.
    static std::string writeFile(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(files().write(name, bytes));
        return files().writablePath() + name;
    }
};

} // namespace nivaro
