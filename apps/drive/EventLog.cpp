/*
 * Collects events from several threads: the list is touched only under the lock, while the frame
 * stamp is atomic and is read before it.
 */
#include "apps/drive/EventLog.h"

#include <utility>

namespace nivaro {

void EventLog::add(OutsideEvent event) {
    event.frame = frame_;
    const std::lock_guard lock(mutex);
    events.push_back(std::move(event));
}

std::vector<OutsideEvent> EventLog::all() const {
    const std::lock_guard lock(mutex);
    return events;
}

std::vector<OutsideEvent> EventLog::take() {
    const std::lock_guard lock(mutex);
    return std::exchange(events, {});
}

} // namespace nivaro
