/*
 * Turns an item entry of the protocol into an ItemVO, and gives the key by which the bag orders
 * its items.
 */
#include "model/pack/item_vo.h"

#include "protocol/p14.pb.h"

namespace gm::Pack {

// The fields fight and subType are not in the entry and stay 0 until a query works them out.
ItemVO ItemVO::from(const p14::item_detail_info& entry) {
    ItemVO item{.id = Id64::from(entry.id()),
                .templateId = entry.template_id(),
                .amount = entry.amount(),
                .bagType = entry.bag_type(),
                .owner = Id64::from(entry.owner()),
                .isExist = entry.is_exist() == 1,
                .isBind = entry.is_bind() == 1,
                .quality = entry.quality(),
                .strengthenLevel = entry.strengthen_level(),
                .createTime = entry.create_time()};
    for (const auto& gem : entry.enchase_list()) item.enchaseList.push_back({gem.enchase_index(), gem.template_id()});
    // Without this part marryInfo stays absent, which differs from a marriage with empty names.
    if (entry.has_marriage_info()) {
        const auto& marriage = entry.marriage_info();
        item.marryInfo = MarryInfo{marriage.marr_time(),
                                   {Id64::from(marriage.member_id1()), marriage.name1()},
                                   {Id64::from(marriage.member_id2()), marriage.name2()}};
    }
    return item;
}

int ItemVO::bagSortId() const {
    constexpr int HUNTERS_TOKEN = 303006;
    // The factor lifts this one template to 30300600, ahead of every template whose id is lower.
    return templateId == HUNTERS_TOKEN ? HUNTERS_TOKEN * 100 : templateId;
}

}  // namespace gm::Pack
