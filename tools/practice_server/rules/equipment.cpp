#include "practice_server/rules/equipment.h"

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "practice_server/core/world.h"
#include "tables/t_equip_template_table.h"
#include "tables/t_item_props_table.h"

namespace practice {
namespace {

using Amounts = std::vector<std::pair<std::string, double>>;

/// The tables name an attribute by a long name or by a short code (gems use the codes): both are one attribute.
struct Name {
    std::string_view longName;
    std::string_view code;
};

constexpr Name NAMES[] = {
    {"hp", "hp"},
    {"physical_defence", "pdef"},
    {"magical_defence", "mdef"},
    {"attack_ad", "patk"},
    {"attack_ap", "matk"},
    {"critical", "crit"},
    {"reduce_critical", "re_crit"},
    {"block", "block"},
    {"reduce_block", "re_block"},
};

/// A gem's card counts its plain attack, a piece's its physical attack.
constexpr std::string_view PLAIN_ATTACK = "attack";

const Name* nameOf(std::string_view key) {
    for (const Name& name : NAMES) {
        if (key == name.longName || key == name.code) return &name;
    }
    return nullptr;
}

/// The sum under the name and under its short code; nothing when neither stands there.
std::optional<double> amountOf(const Amounts& amounts, std::string_view key) {
    const Name* name = nameOf(key);
    std::optional<double> sum;
    for (const auto& [each, amount] : amounts) {
        if (each == key || (name && (each == name->longName || each == name->code))) sum = sum.value_or(0) + amount;
    }
    return sum;
}

/// A piece's card weighs critical, block and their resistances by a seventh, more than a fighter's power does.
template <class TotalOf>
double cardPower(TotalOf total, std::string_view attackKey) {
    return total("hp") / 9 + total("physical_defence") / 6 + total("magical_defence") / 6 + total(attackKey) / 3 +
           (total("critical") + total("reduce_critical") + total("block") + total("reduce_block")) / 7;
}

Amounts amountsOf(const tables::Record<tables::AttributeChange>& record) {
    Amounts amounts;
    for (const auto& [key, change] : record) amounts.emplace_back(key, change.amount);
    return amounts;
}

/// What the gem's record promises; nothing for a stone that has none.
Amounts effectsOf(World& world, int gemId) {
    const auto* props = world.data.find(&tables::ItemProps::template_id, gemId);
    Amounts effects;
    if (!props || !props->use_quality.isRecord()) return effects;
    for (const auto& [key, change] : props->use_quality.members()) {
        if (change.isList()) effects.emplace_back(key, change.at(2).toNumber().value_or(0));
    }
    return effects;
}

/// One gem of each kind counts, as the card counts them.
std::set<int> gemKinds(const Item& item) {
    std::set<int> kinds;
    for (const Gem& gem : item.gems) kinds.insert(gem.templateId);
    return kinds;
}

}  // namespace

const tables::EquipTemplate* equipRowOf(World& world, const Item& item) {
    const tables::EquipTemplate* first = nullptr;
    for (const auto* row : world.data.where(&tables::EquipTemplate::template_id, item.templateId)) {
        if (row->base_quality == item.quality) return row;
        if (!first) first = row;
    }
    return first;
}

std::vector<const Item*> wornBy(const Player& player, const Hero& fighter) {
    std::vector<const Item*> worn;
    for (const Item& item : player.items) {
        const bool isOn = fighter.isProtagonist() ? item.place == ItemPlace::WornByProtagonist
                                                  : item.place == ItemPlace::WornByHero && item.wearer == fighter.id;
        if (isOn) worn.push_back(&item);
    }
    return worn;
}

int powerOfPiece(World& world, const Item& item) {
    double power = 0;
    for (const int gem : gemKinds(item)) {
        const Amounts effects = effectsOf(world, gem);
        power += cardPower([&](std::string_view key) { return amountOf(effects, key).value_or(0); }, PLAIN_ATTACK);
    }
    if (const auto* row = equipRowOf(world, item)) {
        const Amounts base = amountsOf(row->base_attr);
        const Amounts gains = amountsOf(row->strengthen_attr);
        const auto total = [&](std::string_view key) {
            const auto start = amountOf(base, key);
            return start ? *start + amountOf(gains, key).value_or(0) * item.strengthenLevel : 0;
        };
        power += cardPower(total, "attack_ad");
    }
    return static_cast<int>(std::floor(power + 0.5));
}

int wornPower(const Player& player, const Hero& fighter) {
    int power = 0;
    for (const Item* item : wornBy(player, fighter)) power += powerOfPiece(player.world, *item);
    return power;
}

}  // namespace practice
