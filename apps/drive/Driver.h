#pragma once

#include "apps/drive/Bot.h"
#include "apps/drive/Harness.h"
#include "apps/drive/Monkey.h"

#include <string>
#include <string_view>

namespace nivaro {

/// The command language of `nivaro-drive`: a line in, a line of JSON out. See docs/driver-guide.md.
class Driver {
public:
    explicit Driver(const HarnessOptions& options) : game(options), monkey(game, options.seed), bot(game) {}

    std::string execute(std::string_view line);
    bool hasFailed() const { return failed; }

private:
    Harness game;
    Monkey monkey;
    Bot bot;
    bool failed = false;
};

} // namespace nivaro
