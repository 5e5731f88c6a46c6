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
    int Attributes::*field;
};

constexpr Name NAMES[] = {
    {"hp", "hp", &Attributes::hp},
    {"physical_defence", "pdef", &Attributes::pdef},
    {"magical_defence", "mdef", &Attributes::mdef},
    {"attack_ad", "patk", &Attributes::patk},
    {"attack_ap", "matk", &Attributes::matk},
    {"critical", "crit", &Attributes::crit},
    {"reduce_critical", "re_crit", &Attributes::critResistance},
    {"block", "block", &Attributes::block},
    {"reduce_block", "re_block", &Attributes::blockBreak},
};

/// What a gem's plain attack adds to: either attack, whichever the fighter uses.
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

void addAmounts(Attributes& values, const Amounts& amounts, double times = 1) {
    for (const auto& [key, amount] : amounts) {
        const auto added = static_cast<int>(std::lround(amount * times));
        if (key == PLAIN_ATTACK) {
            values.patk += added;
            values.matk += added;
        } else if (const Name* name = nameOf(key)) {
            values.*name->field += added;
        }
    }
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

Attributes wornAttributes(const Player& player, const Hero& fighter) {
    Attributes values;
    for (const Item* item : wornBy(player, fighter)) {
        if (const auto* row = equipRowOf(player.world, *item)) {
            addAmounts(values, amountsOf(row->base_attr));
            addAmounts(values, amountsOf(row->strengthen_attr), item->strengthenLevel);
        }
        for (const int gem : gemKinds(*item)) addAmounts(values, effectsOf(player.world, gem));
    }
    return values;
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
