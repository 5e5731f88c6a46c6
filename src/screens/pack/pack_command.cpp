/*
 * Carries traffic both ways between pack events and protocol messages, and keeps no state of its
 * own. Answers to sales and uses are passed on whole for the screen to read, while answers about
 * opening cells are judged here. No answer is matched to the request that caused it.
 */
#include "screens/pack/pack_command.h"

#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "protocol/p14.pb.h"

namespace gm::Pack {
namespace {

enum OpenResult { OPENED = 1, TOO_FEW_CRYSTALS = 2 };

// Each call of `add_id_list` appends a new element for one id to fill. An empty batch would still
// be sent.
void sendSellBatch(const std::vector<Id64>& batch) {
    p14::cs_14002 request;
    for (const Id64 id : batch) id.writeTo(*request.add_id_list());
    fw::send(request);
}

template <class Request>
void sendPieces(const ItemPieces& pieces) {
    Request request;
    pieces.itemId.writeTo(*request.mutable_id());
    request.set_num(pieces.itemNumber);
    fw::send(request);
}

// One template serves both ways of opening cells, as their messages share the field `cell_num`.
template <class Request>
void sendOpenPack(int cellCount) {
    Request request;
    request.set_cell_num(cellCount);
    fw::send(request);
}

// Whether the bag is full is asked of the proxy after the opening, as the answer's result does not
// tell it.
void announceOpenedCells(OpenType type) {
    sendStateEvent(PACK_EVENT.OPEN_GRID_SUCCESSFUL, type);
    sendStateEvent(PACK_EVENT.TEMP_PACK_NOTE, fw::getDataProxy<PackDataProxy>().isPackFull());
}

}  // namespace

PackCommand::PackCommand() : Command("Pack.PackCommand") {}

void PackCommand::initialize() {
    addEventHandler(PACK_EVENT.SELL_BATCH, &sendSellBatch);
    addEventHandler(PACK_EVENT.SELL_SINGLE, &sendPieces<p14::cs_14003>);
    addEventHandler(PACK_EVENT.USE_ITEM, &sendPieces<p14::cs_14004>);
    addEventHandler(PACK_EVENT.TIME_TO_OPEN_PACK, &sendOpenPack<p14::cs_14012>);
    addEventHandler(PACK_EVENT.DIAMOND_TO_OPEN_PACK, &sendOpenPack<p14::cs_14013>);

    addProtocolHandler([](const p14::sc_14002& answer) { sendStateEvent(PACK_EVENT.SELL_BATCH_RESULT, answer); });
    addProtocolHandler([](const p14::sc_14003& answer) { sendStateEvent(PACK_EVENT.SELL_SINGLE_RESULT, answer); });
    addProtocolHandler([](const p14::sc_14004& answer) { sendStateEvent(PACK_EVENT.USE_ITEM_RESULT, answer); });
    addProtocolHandler(&PackCommand::handleProtocolId14012);
    addProtocolHandler(&PackCommand::handleProtocolId14013);
}

void PackCommand::handleProtocolId14012(const p14::sc_14012& answer) {
    if (answer.result() == OPENED) announceOpenedCells(OpenType::LEVEL);
}

// Any result other than these two passes without an event.
void PackCommand::handleProtocolId14013(const p14::sc_14013& answer) {
    if (answer.result() == OPENED) announceOpenedCells(OpenType::CRYSTAL);
    if (answer.result() == TOO_FEW_CRYSTALS) sendStateEvent(PACK_EVENT.NO_MONEY);
}

}  // namespace gm::Pack
