#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace nivaro {

/// Base of anything that a `Handle` can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked();

private:
    template <class>
    friend class Handle;

    std::shared_ptr<const bool> lifeSign() const;

    mutable std::shared_ptr<bool> alive;
};

/// A pointer that owns nothing and reads null once its target is gone. A removed node goes at the end of the frame.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), alive(target ? target->Tracked::lifeSign() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    Handle(const Handle<Derived>& other) requires std::convertible_to<Derived*, T*> : Handle(other.get()) {}

    T* get() const { return alive && *alive ? target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    /// Removes the node, if there still is one, and forgets it.
    void discard() {
        T* node = get();
        *this = nullptr;
        if (node)
            node->remove();
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace nivaro
