/*
 * Each callback sits in a slot owned by its handle, while the list keeps only weak pointers, so
 * dropping a handle needs no access to the list. Adding builds a fresh set of entries and swaps it
 * in, and a running call holds the set it began with. The slot's active flag carries an ending to
 * both sides.
 */
#include "framework/binding/subscription.h"

#include <utility>

#include "framework/error.h"
#include "framework/live_counts.h"

namespace fw {

namespace {

int& liveSlots() {
    static int count = 0;
    return count;
}

}  // namespace

struct Subscription::Slot {
    Slot(CallbackList::Callback callback, CallbackList::Turn turn) : callback(std::move(callback)), turn(turn) {
        ++liveSlots();
    }
    Slot(const Slot&) = delete;
    ~Slot() { --liveSlots(); }

    CallbackList::Callback callback;
    CallbackList::Turn turn;
    bool active = true;
};

struct CallbackList::Entries {
    std::vector<std::weak_ptr<Subscription::Slot>> slots;
    int holders = 0;
};

CallbackList::Hold::Hold(Entries* entries) : _entries(entries) {
    if (_entries) ++_entries->holders;
}

CallbackList::Hold& CallbackList::Hold::operator=(Hold other) noexcept {
    std::swap(_entries, other._entries);
    return *this;
}

CallbackList::Hold::~Hold() {
    if (_entries && --_entries->holders == 0) delete _entries;
}

// Counts slots, not handles: a callback that ends itself while running still counts until that run
// returns.
int liveSubscriptionCount() {
    return liveSlots();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        unwatch();
        _slot = std::move(other._slot);
    }
    return *this;
}

Subscription::~Subscription() {
    unwatch();
}

void Subscription::unwatch() {
    // The handle is emptied first, so it already reads as inactive if destroying the callback
    // leads back here.
    if (const auto slot = std::exchange(_slot, nullptr)) slot->active = false;
}

bool Subscription::isActive() const {
    return _slot && _slot->active;
}

CallbackList::CallbackList() = default;

CallbackList::CallbackList(const CallbackList&) noexcept {}

CallbackList::~CallbackList() {
    clear();
}

Subscription CallbackList::add(Callback callback, Turn turn) {
    Subscription subscription;
    subscription._slot = std::make_shared<Subscription::Slot>(std::move(callback), turn);

    Hold entries(new Entries);
    auto& slots = entries->slots;
    if (_slots) {
        for (const auto& slot : _slots->slots) {
            if (!slot.expired()) slots.push_back(slot);
        }
    }
    // Goes behind entries of the same turn: adding Early to [Early, Normal, Normal] steps back
    // over both Normals and inserts at index 1.
    auto place = slots.end();
    while (place != slots.begin() && (place - 1)->lock()->turn > turn) --place;
    slots.insert(place, subscription._slot);
    _slots = std::move(entries);
    return subscription;
}

// One pass over the callbacks as they stood: a binding made or ended meanwhile does not start the pass again, so no
// callback hears one change twice.
void CallbackList::call(const void* arguments, std::string_view where) const {
    const Hold entries = _slots;
    if (!entries) return;
    for (const auto& entry : entries->slots) {
        // The lock keeps the callback alive while it runs, even if it drops its own handle.
        const auto slot = entry.lock();
        if (slot && slot->active) guarded(where, [&] { slot->callback(arguments); });
    }
}

void CallbackList::clear() {
    if (!_slots) return;
    for (const auto& entry : _slots->slots) {
        // Handles may outlive the list, so the flag tells them, and any call still in progress,
        // that it is over.
        if (const auto slot = entry.lock()) slot->active = false;
    }
    _slots = Hold();
}

}  // namespace fw
