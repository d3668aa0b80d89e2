#include "engine/core/Services.h"

#include <vector>

namespace nivaro {
namespace {

using Destroy = void (*)();

std::vector<Destroy> destroyers;

Destroy takeNewest() {
    const std::lock_guard lock(detail::serviceMutex());
    if (destroyers.empty())
        return nullptr;
    const Destroy newest = destroyers.back();
    destroyers.pop_back();
    return newest;
}

} // namespace

std::recursive_mutex& detail::serviceMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::atScopeEnd(Destroy destroy) {
    destroyers.push_back(destroy);
}

ServiceScope::~ServiceScope() {
    // The lock is not held while a service ends: it may have to wait for a thread that is asking for another.
    while (const Destroy destroy = takeNewest())
        destroy();
}

} // namespace nivaro
