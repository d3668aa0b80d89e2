#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace nivaro {

struct tagQMEvent {
    std::string name;
    std::string text;
    int value = 0;
};

/// Mix this in to hear the events of `QMEventHelper`. A listener that is destroyed hears nothing more.
class QMEvent {
public:
    QMEvent() = default;
    QMEvent(const QMEvent&) = delete;
    QMEvent& operator=(const QMEvent&) = delete;
    virtual ~QMEvent();

    virtual void onQMEvent(const tagQMEvent&) {}

    /// Lower priorities hear first. Registering a name again moves it to the new priority.
    void addQMHandler(const std::string& name, int priority);
    /// Ends every registration, from the next batch of events on.
    void QM_cleanup();

private:
    std::map<std::string, int> registrations;
};

/// Carries named events from any thread to listeners on the engine's thread, once a frame and in the order posted.
class QMEventHelper {
public:
    static QMEventHelper& getInstance();

    /// The only operation that is safe from any thread.
    void dispatchQMEvent(std::string name, std::string text, int value);

    void addQMHandler(const std::string& name, int priority, QMEvent* listener);
    void delQMHandler(const std::string& name, int priority, QMEvent* listener);

    /// Delivers what was posted before the call to those who were registered before the call.
    void update();

private:
    friend class QMEvent;
    /// By name, then by priority, then in the order of registering.
    using Handlers = std::map<std::string, std::map<int, std::vector<QMEvent*>>>;

    void forget(QMEvent* listener);
    void onQMEventBefore(const tagQMEvent&) {}
    void onQMEventAfter(const tagQMEvent&) {}

    Handlers handlers;
    Handlers snapshot;
    std::vector<tagQMEvent> queue;
    std::mutex queueMutex;
};

} // namespace nivaro
