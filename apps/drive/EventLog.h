#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace nivaro {

/// Something that the game did to the world outside its window.
struct OutsideEvent {
    enum class Kind { sound, host, message, missing };
    using Argument = std::variant<int, std::string>;

    Kind kind;
    /// The file, the host's method or the message's title.
    std::string name;
    /// The method's arguments, or the message's text.
    std::vector<Argument> arguments;
    std::int64_t frame = 0;
};

/// What the game has done to the outside, in order. Safe from any thread.
class EventLog {
public:
    /// Stamps the events that follow.
    void setFrame(std::int64_t number) { frame_ = number; }
    std::int64_t frame() const { return frame_; }

    void add(OutsideEvent event);
    std::vector<OutsideEvent> all() const;
    /// All of them, leaving the log empty.
    std::vector<OutsideEvent> take();

private:
    std::atomic<std::int64_t> frame_ = 0;
    mutable std::mutex mutex;
    std::vector<OutsideEvent> events;
};

} // namespace nivaro
