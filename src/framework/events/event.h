// Typed events: the tables that declare them, and sending or posting them globally or to the current state.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace fw {

class EventId;

/// One occurrence of an event, with its own copy of the payload. Made by calling a key: `PACK_EVENT.USE_ITEM(use)`.
struct Event {
    const EventId* id;
    std::shared_ptr<const void> data;  ///< The `std::tuple` of the key's payload types.
};

using EventList = std::vector<Event>;

template <class... Payload>
class Key;

/// The base of a feature's table of events. Declare the table once, as an `inline const` object:
///
///     struct PackEvents : fw::EventTable {
///         PackEvents() : EventTable("PACK_EVENT") {}
///         Key<Sale> SELL_SINGLE{this, "SELL_SINGLE"};
///     };
///     inline const PackEvents PACK_EVENT;
class EventTable {
public:
    template <class... Payload>
    using Key = fw::Key<Payload...>;

    constexpr explicit EventTable(const char* name) : _name(name) {}

    constexpr const char* tableName() const { return _name; }

private:
    const char* _name;
};

/// An event's identity is the address of its key, so no two events can share an id and nothing needs numbering.
class EventId {
public:
    constexpr EventId(const EventTable* table, const char* name) : _table(table), _name(name) {}
    EventId(const EventId&) = delete;
    EventId& operator=(const EventId&) = delete;

    /// "PACK_EVENT.SELL_SINGLE"
    std::string name() const;
    constexpr const char* shortName() const { return _name; }

private:
    const EventTable* _table;
    const char* _name;
};

/// An event that carries `Payload...` by value. The types need only be declared where the table is.
template <class... Payload>
class Key : public EventId {
    static_assert((!std::is_reference_v<Payload> && ...), "an event may be held, so it owns its payload");

public:
    using EventId::EventId;

    Event operator()(Payload... payload) const {
        return {this, std::make_shared<const std::tuple<Payload...>>(std::move(payload)...)};
    }
};

/// Global events reach the global commands; state events reach the current state's views and commands.
/// Sending delivers at once, posting at the dispatcher's next update. No `fw::` is needed: the key brings it along.
void sendGlobalEvent(const Event& event);
void postGlobalEvent(const Event& event);
void sendStateEvent(const Event& event);
void postStateEvent(const Event& event);

template <class... Payload>
void sendGlobalEvent(const Key<Payload...>& key, std::type_identity_t<Payload>... payload) {
    sendGlobalEvent(key(std::move(payload)...));
}

template <class... Payload>
void postGlobalEvent(const Key<Payload...>& key, std::type_identity_t<Payload>... payload) {
    postGlobalEvent(key(std::move(payload)...));
}

template <class... Payload>
void sendStateEvent(const Key<Payload...>& key, std::type_identity_t<Payload>... payload) {
    sendStateEvent(key(std::move(payload)...));
}

template <class... Payload>
void postStateEvent(const Key<Payload...>& key, std::type_identity_t<Payload>... payload) {
    postStateEvent(key(std::move(payload)...));
}

}  // namespace fw
