#include "model/moon/moon_data_proxy.h"

#include "model/core/texts.h"
#include "protocol/p19.pb.h"

namespace gm::Moon {
namespace {

template <class Message>
std::vector<Stone> stonesOf(const Message& message) {
    std::vector<Stone> stones;
    for (const auto& stone : message.stone_list()) stones.push_back({stone.pos(), stone.template_id()});
    return stones;
}

/// Every report is announced, an unchanged one too, as the formation's values always were.
template <class T>
void announce(fw::Property<T>& property, T value) {
    property.edit() = std::move(value);
    property.notify();
}

template <class Answer>
void showRefusal(const Answer& answer) {
    if (answer.result() != 0) Util::toastResult("txtmoon", answer.result());
}

}  // namespace

Command::Command(Vo& vo) : fw::Command("Moon.Command"), _vo(vo) {}

// With no moon-formation screen none of its requests is sent: these answers come only as the server chooses.
void Command::initialize() {
    addProtocolHandler([this](const p19::sc_19100& carried) { announce(_vo.myAoyiId, carried.template_id()); });
    addProtocolHandler(&showRefusal<p19::sc_19101>);
    addProtocolHandler(&showRefusal<p19::sc_19102>);
    addProtocolHandler([this](const p19::sc_19105& leaders) { announce(_vo.headerMoonPro, stonesOf(leaders)); });
    addProtocolHandler([this](const p19::sc_19106& own) { announce(_vo.myMoonPro, stonesOf(own)); });
    addProtocolHandler(&showRefusal<p19::sc_19107>);
    addProtocolHandler(&showRefusal<p19::sc_19108>);
    addProtocolHandler(&showRefusal<p19::sc_19109>);
}

DataProxy::DataProxy() : fw::DataProxy("Moon.DataProxy") {}

void DataProxy::initialize() {
    fw::addGlobalCommand<Command>(_vo);
}

}  // namespace gm::Moon
