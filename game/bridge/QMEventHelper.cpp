/*
 * Queues events under a lock and hands them out in `update`, which works on a private batch and on
 * a copy of the handler table. Only the queue is locked, so registering, removing and destroying
 * listeners belong on the thread that runs `update`. Events posted while a batch is being
 * delivered wait for the next call.
 */
#include "game/bridge/QMEventHelper.h"

#include "engine/core/Services.h"

#include <algorithm>

namespace nivaro {

QMEvent::~QMEvent() {
    // `forget` searches the whole table, so this does not depend on `registrations`. Without a
    // helper there is nothing to leave.
    if (auto* bus = findService<QMEventHelper>())
        bus->forget(this);
}

void QMEvent::addQMHandler(const std::string& name, int priority) {
    auto& bus = QMEventHelper::getInstance();
    // Without this, moving from priority 1 to 5 would leave the listener in both lists, and it
    // would hear each event twice.
    if (const auto earlier = registrations.find(name); earlier != registrations.end())
        bus.delQMHandler(name, earlier->second, this);
    registrations[name] = priority;
    bus.addQMHandler(name, priority, this);
}

void QMEvent::QM_cleanup() {
    for (const auto& [name, priority] : registrations)
        QMEventHelper::getInstance().delQMHandler(name, priority, this);
    registrations.clear();
}

QMEventHelper& QMEventHelper::getInstance() {
    return service<QMEventHelper>();
}

void QMEventHelper::dispatchQMEvent(std::string name, std::string text, int value) {
    const std::lock_guard guard(queueMutex);
    queue.push_back({std::move(name), std::move(text), value});
}

void QMEventHelper::addQMHandler(const std::string& name, int priority, QMEvent* listener) {
    auto& listeners = handlers[name][priority];
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void QMEventHelper::delQMHandler(const std::string& name, int priority, QMEvent* listener) {
    // Leaves the snapshot alone, so a listener removed during a batch still hears the rest of it.
    std::erase(handlers[name][priority], listener);
}

void QMEventHelper::forget(QMEvent* listener) {
    for (auto& [name, byPriority] : handlers)
        for (auto& [priority, listeners] : byPriority)
            std::erase(listeners, listener);
    // The snapshot may be being walked, so it keeps its shape.
    for (auto& [name, byPriority] : snapshot)
        for (auto& [priority, listeners] : byPriority)
            std::replace(listeners.begin(), listeners.end(), listener, static_cast<QMEvent*>(nullptr));
}

void QMEventHelper::update() {
    std::vector<tagQMEvent> batch;
    {
        // Held just for the swap. The mutex is not recursive, so a listener that posts an event
        // from `onQMEvent` would otherwise lock up.
        const std::lock_guard guard(queueMutex);
        batch.swap(queue);
    }
    if (batch.empty())
        return;
    // Listeners may register or leave while they are being called, which would invalidate the
    // iterators if the loop walked `handlers` itself.
    snapshot = handlers;
    for (const tagQMEvent& event : batch) {
        onQMEventBefore(event);
        // The map sorts its keys, which is what makes lower priorities hear first. A null entry is
        // a listener destroyed earlier in this batch.
        for (const auto& [priority, listeners] : snapshot[event.name])
            for (QMEvent* listener : listeners)
                if (listener)
                    listener->onQMEvent(event);
        onQMEventAfter(event);
    }
    snapshot.clear();
}

} // namespace nivaro
