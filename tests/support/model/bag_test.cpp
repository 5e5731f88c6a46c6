/*
 * Feeds the bag through the item list message, so that tests fill it by way of the game's own
 * handler.
 */
#include "support/model/bag_test.h"

#include "model/pack/check_item.h"
#include "model/pack/pack_global_command.h"
#include "protocol/p14.pb.h"

namespace test {

BagTest::BagTest() : bag(fw::getDataProxy<gm::Pack::PackDataProxy>()) {
    fw::globalCommand<gm::Pack::PackGlobalCommand>();
}

void BagTest::pushItems(const std::vector<Stack>& stacks) {
    p14::sc_14000 list;
    for (const Stack& stack : stacks) {
        auto& entry = *list.add_item_lists() = message<p14::item_detail_info>("bag_type: 1 is_exist: 1");
        gm::Id64{0, stack.lowId}.writeTo(*entry.mutable_id());
        entry.set_template_id(stack.templateId);
        entry.set_amount(stack.amount);
        // An item whose quality can't be told counts as quality 1.
        entry.set_quality(gm::Pack::CheckItem::checkQuality(stack.templateId).value_or(1));
        // Merged last, so that `changes` can override everything set above, the id and amount
        // included.
        entry.MergeFrom(message<p14::item_detail_info>(stack.changes));
    }
    push(list);
}

}  // namespace test
