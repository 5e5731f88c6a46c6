// The one mechanism under events, messages, properties and signals: a list of callbacks that end with their handles.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace fw {

/// Keeps one callback registered. Dropping or replacing the handle ends it; either side may go first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void unwatch();
    bool isActive() const;

private:
    friend class CallbackList;
    struct Slot;

    std::shared_ptr<Slot> _slot;
};

/// Callbacks that take a pointer to their arguments; the typed classes above it know what it points to.
/// A copy starts empty: observers follow an object, not its value.
class CallbackList {
public:
    using Callback = std::function<void(const void* arguments)>;
    enum class Turn { Early, Normal };

    CallbackList();
    CallbackList(const CallbackList&) noexcept;
    CallbackList& operator=(const CallbackList&) noexcept { return *this; }
    ~CallbackList();

    Subscription add(Callback callback, Turn turn = Turn::Normal);

    /// Calls each callback once, in the order added; one that throws is reported and the rest still run.
    /// Callbacks may end subscriptions or destroy the list. Those added meanwhile wait for the next call.
    void call(const void* arguments, std::string_view where = "binding") const;

    void clear();

private:
    struct Entries;

    /// Owns entries together with the calls in progress. A list and its calls live on one thread, so the count is a
    /// plain one: a shared pointer would take two atomic steps for every call.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(Entries* entries);
        Hold(const Hold& other) : Hold(other._entries) {}
        Hold& operator=(Hold other) noexcept;
        ~Hold();

        Entries* operator->() const { return _entries; }
        explicit operator bool() const { return _entries != nullptr; }

    private:
        Entries* _entries = nullptr;
    };

    // Replaced rather than changed, so that a call in progress keeps the entries it started with.
    Hold _slots;
};

}  // namespace fw
