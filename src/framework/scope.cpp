/*
 * Keeps an owner's subscriptions and timers in one shared block, made when first needed, and drops
 * the block to end them together. `lifetime` gives out weak pointers to that same block, so
 * handles expire with it. After a reset the next use makes a new block, which older handles do not
 * see.
 */
#include "framework/scope.h"

#include "framework/game/state.h"
#include "framework/timer/timer_state.h"

namespace fw {

struct Scope::Holdings {
    struct Binding {
        const void* source;
        MethodId method;
        Subscription subscription;
    };

    // Others may share a timer's state, so letting go of it is not enough: it is stopped, and
    // without its callback `fire` cannot start it again.
    ~Holdings() {
        for (const auto& timer : timers) {
            timer->running = false;
            timer->callback.reset();
        }
    }

    std::vector<Binding> bindings;
    std::vector<std::shared_ptr<TimerState>> timers;
};

Scope::Scope() = default;

Scope::~Scope() {
    endScope();
}

Scope::Holdings& Scope::holdings() const {
    if (!_holdings) _holdings = std::make_shared<Holdings>();
    return *_holdings;
}

bool Scope::addBinding(const void* source, MethodId method, Subscription subscription) {
    if (_ended) return false;
    auto& bindings = holdings().bindings;
    // Inactive bindings go first, or a dead one would block binding the same member function
    // again.
    std::erase_if(bindings, [](const auto& binding) { return !binding.subscription.isActive(); });
    for (const auto& binding : bindings) {
        if (binding.source == source && binding.method == method && method != MethodId{}) return false;
    }
    bindings.push_back({source, method, std::move(subscription)});
    return true;
}

void Scope::removeBindings(const void* source) {
    if (_holdings) std::erase_if(_holdings->bindings, [&](const auto& binding) { return binding.source == source; });
}

void Scope::unbindAll() {
    if (_holdings) std::exchange(_holdings->bindings, {});
}

void Scope::keep(Subscription subscription) {
    addBinding(nullptr, {}, std::move(subscription));
}

Timer Scope::start(Timer timer) {
    if (_ended) return {};
    auto& timers = holdings().timers;
    // A stopped timer that someone else still holds stays, since it may be fired again.
    std::erase_if(timers, [](const auto& state) { return !state->running && state.use_count() == 1; });
    timers.push_back(timer._state);
    timer.fire();
    return timer;
}

void Scope::schedule(std::function<void(double)> update) {
    keep(currentState().registerScheduler(std::move(update)));
}

std::weak_ptr<const void> Scope::lifetime() const {
    if (_ended) return {};
    holdings();
    return _holdings;
}

void Scope::resetScope() {
    _holdings.reset();
}

void Scope::endScope() {
    // Set first, so that a destructor run by the reset cannot start anything new here.
    _ended = true;
    resetScope();
}

}  // namespace fw
