#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace nivaro {

/// The lifetime of everything that exists once: engine services and the game's shared objects alike. When the scope
/// ends they are destroyed, newest first, so one process can run one game after another from a clean slate.
class ServiceScope {
public:
    ServiceScope() = default;
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;
    ~ServiceScope();
};

namespace detail {

template <class T>
inline std::atomic<T*> serviceSlot = nullptr;

std::recursive_mutex& serviceMutex();
void atScopeEnd(void (*destroy)());

} // namespace detail

/// Installs the one `T`, for a service that needs arguments or is an interface. Call it before the first use.
template <class T>
T& provide(std::unique_ptr<T> instance) {
    const std::lock_guard lock(detail::serviceMutex());
    const std::unique_ptr<T> replaced(detail::serviceSlot<T>.exchange(instance.release()));
    detail::atScopeEnd([] {
        delete detail::serviceSlot<T>.load();
        detail::serviceSlot<T> = nullptr;
    });
    return *detail::serviceSlot<T>;
}

/// The one `T` if it exists yet.
template <class T>
T* findService() {
    return detail::serviceSlot<T>;
}

/// The one `T`, made on first use. Safe from any thread.
template <class T>
T& service() {
    if (T* existing = findService<T>())
        return *existing;
    const std::lock_guard lock(detail::serviceMutex());
    if (T* existing = findService<T>())
        return *existing;
    return provide(std::make_unique<T>());
}

} // namespace nivaro
