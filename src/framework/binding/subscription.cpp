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

    auto slots = std::make_shared<std::vector<std::weak_ptr<Subscription::Slot>>>();
    if (_slots) {
        for (const auto& slot : *_slots) {
            if (!slot.expired()) slots->push_back(slot);
        }
    }
    auto place = slots->end();
    while (place != slots->begin() && (place - 1)->lock()->turn > turn) --place;
    slots->insert(place, subscription._slot);
    _slots = std::move(slots);
    return subscription;
}

void CallbackList::call(const void* arguments, std::string_view where) const {
    const auto slots = _slots;
    if (!slots) return;
    for (const auto& entry : *slots) {
        const auto slot = entry.lock();
        if (slot && slot->active) guarded(where, [&] { slot->callback(arguments); });
    }
}

void CallbackList::clear() {
    if (!_slots) return;
    for (const auto& entry : *_slots) {
        if (const auto slot = entry.lock()) slot->active = false;
    }
    _slots.reset();
}

}  // namespace fw
