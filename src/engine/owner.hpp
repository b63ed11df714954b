#pragma once

#include "engine/task.hpp"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dovrana {

/// What tasks belong to. They end with it, so their callbacks may capture its `this`.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { retire(); }

    bool alive() const { return life_ != nullptr; }

    /// Ties a task to this owner. One given to a dead owner ends at once.
    TaskHandle adopt(const std::shared_ptr<Task>& task);

protected:
    /// Ends every task and empties every handle, for good.
    void retire();

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<void> life_ = std::make_shared<char>();
    std::vector<TaskHandle> tasks_;
};

/// A reference to something one does not own. It reads empty once that has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), life_(static_cast<const Owner&>(object).life_) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) {
        if (other) *this = Handle(*other);
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }

    /// Throws when empty, which the engine reports as an unhandled error.
    T& operator*() const {
        if (life_.expired()) throw std::logic_error("use of an object that is gone");
        return *object_;
    }
    T* operator->() const { return &**this; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace dovrana
