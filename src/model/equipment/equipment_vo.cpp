/*
 * Looks up attribute changes by key and turns a whole map of them into display entries whose texts
 * carry localized names.
 */
#include "model/equipment/equipment_vo.h"

#include "framework/util/math.h"
#include "model/core/context.h"

namespace gm::Equipment {

const tables::AttributeChange* findAttribute(const AttributeMap* map, std::string_view key) {
    if (!map) return nullptr;
    for (const auto& [name, change] : *map) {
        if (name == key) return &change;
    }
    return nullptr;
}

std::string attrByNumber(std::string_view key) {
    const std::string name = Context::getAttrTxt(key);
    return name.empty() ? std::string(key) : name;
}

AttributeEntries describeAttributes(const AttributeMap& map) {
    AttributeEntries entries;
    for (const auto& [key, change] : map) {
        // `damage_percent_inc` reads as a share whatever its op says; an amount of 1200 shows as
        // "12%", while the entry keeps the raw 1200 and its op.
        const bool isShare = change.op == "*" || key == "damage_percent_inc";
        const std::string value =
            isShare ? fw::numberToText(change.amount / 100) + "%" : fw::numberToText(change.amount);
        entries[key] = {change.op, change.amount, attrByNumber(key) + "+" + value};
    }
    return entries;
}

}  // namespace gm::Equipment
