// Signs and cancels the contracts that bind one hero to the protagonist or to another hero.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p17.pb.h"
#include "tables/t_partner_contract_table.h"

namespace practice {
namespace {

/// What a sign request is refused with.
enum SignResult {
    // Zero is success; the refusals count up from 1 to 8 in this order, and sign sends the number
    // as ret.
    SIGNED = 0,
    NO_SUCH_HERO,
    NO_CONTRACT_ROW,
    OWNER_IS_BOUND,
    OWNER_HOLDS_TEMPLATE,
    OWNER_NOT_READY,
    TARGET_ON_LINE_UP,
    TARGET_HOLDS_CONTRACTS,
    TARGET_TOO_WEAK,
};

// Stands for the protagonist both in requests and in a bound hero's contractOwner. It differs from
// the zero id, which marks a hero bound to nobody.
constexpr Id64 PROTAGONIST_AS_OWNER{0, 1};
// Takes the place of the owner's template id when the contract table is searched for the
// protagonist.
constexpr int PROTAGONIST_CONTRACTS = 1;
enum ConditionKind { STAR = 1, QUALITY, LEVEL };

// Null when the id belongs to no hero of the player; callers test for it.
Hero* ownerOf(Player& player, Id64 ownerId) {
    return ownerId == PROTAGONIST_AS_OWNER ? &player.self : findHero(player, ownerId);
}

bool onAnyLineUp(const Player& player, Id64 heroId) {
    return std::ranges::any_of(player.lineUps, [&](const auto& lineUp) {
        return std::ranges::any_of(lineUp, [&](const Placement& each) { return each.heroId == heroId; });
    });
}

/// A star above the one asked for waives a quality condition that follows it.
bool meets(const Hero& owner, const std::vector<tables::Condition>& conditions) {
    // With conditions star 3, then quality 4, an owner of star 4 and quality 1 passes, while star
    // 3 and quality 3 fails. A level condition is never waived.
    bool starExceeded = false;
    for (const auto& [kind, value] : conditions) {
        if (kind == STAR && owner.star > value) starExceeded = true;
        if (kind == STAR && owner.star < value) return false;
        if (kind == QUALITY && !starExceeded && owner.quality < value) return false;
        if (kind == LEVEL && owner.level < value) return false;
    }
    return true;
}

// Compares templates, not ids, so a second copy of the same hero counts as held.
bool holdsTemplate(Player& player, const Hero& owner, int templateId) {
    return std::ranges::any_of(owner.contracts, [&](Id64 bound) {
        const Hero* hero = findHero(player, bound);
        return hero && hero->templateId == templateId;
    });
}

/// The protagonist's contracts go out in their own push; a hero's with the hero.
void pushOwner(Player& player, const Hero& owner) {
    if (!owner.isProtagonist()) return pushFighter(player, owner);
    // Carries the whole list that remains, so it goes out empty once the last contract is
    // released.
    p17::sc_17026 push;
    for (const Id64 bound : owner.contracts) bound.writeTo(*push.add_contract_list());
    player.send(push);
}

// Undoes both sides of the link and pushes the former owner. The caller still has to push the
// bound hero.
void release(Player& player, Hero& bound) {
    if (bound.contractOwner.isZero()) return;
    if (Hero* former = ownerOf(player, bound.contractOwner)) {
        std::erase(former->contracts, bound.id);
        pushOwner(player, *former);
    }
    bound.contractOwner = {};
}

SignResult check(Player& player, Id64 ownerId, Hero* owner, Hero* target) {
    if (!owner || !target || target == owner) return NO_SUCH_HERO;
    const int ownerTemplate = owner->isProtagonist() ? PROTAGONIST_CONTRACTS : owner->templateId;
    const auto* row = player.world.data.find(&tables::PartnerContract::id, ownerTemplate,
                                             &tables::PartnerContract::target_id, target->templateId);
    if (!row) return NO_CONTRACT_ROW;
    // Together with the TARGET_HOLDS_CONTRACTS test, this keeps contracts one level deep: a bound
    // hero owns none, and an owner is never bound.
    if (!owner->contractOwner.isZero()) return OWNER_IS_BOUND;
    // A target already bound to this owner would find itself among the contracts, so it skips this
    // test.
    if (target->contractOwner != ownerId && holdsTemplate(player, *owner, target->templateId)) {
        return OWNER_HOLDS_TEMPLATE;
    }
    if (!meets(*owner, row->open_condition)) return OWNER_NOT_READY;
    if (onAnyLineUp(player, target->id)) return TARGET_ON_LINE_UP;
    if (!target->contracts.empty()) return TARGET_HOLDS_CONTRACTS;
    // Star decides first and quality only breaks a tie: against star 3 and quality 4, a target of
    // 4 and 1 passes, one of 3 and 3 does not.
    if (std::pair(target->star, target->quality) < std::pair(row->target_star, row->target_quality)) {
        return TARGET_TOO_WEAK;
    }
    return SIGNED;
}

p17::sc_17025 sign(Player& player, const p17::cs_17025& request) {
    const Id64 ownerId = Id64::from(request.owner_id());
    Hero* owner = ownerOf(player, ownerId);
    Hero* target = findHero(player, Id64::from(request.contract_id()));
    p17::sc_17025 answer;
    answer.set_ret(check(player, ownerId, owner, target));
    // Signing the same pair again succeeds without change; going on would only release and rebind
    // it.
    if (answer.ret() != SIGNED || target->contractOwner == ownerId) return answer;

    // A hero bound elsewhere moves to its new holder.
    release(player, *target);
    // Set after release, which reads the old owner from this field and then clears it.
    target->contractOwner = ownerId;
    owner->contracts.push_back(target->id);
    pushFighter(player, *target);
    pushOwner(player, *owner);
    return answer;
}

p17::sc_17024 cancel(Player& player, const p17::cs_17024& request) {
    const Id64 ownerId = Id64::from(request.owner_id());
    Hero* owner = ownerOf(player, ownerId);
    Hero* bound = findHero(player, Id64::from(request.contract_id()));
    p17::sc_17024 answer;
    if (!owner || !bound || bound->contractOwner != ownerId) {
        answer.set_ret(1);
        return answer;
    }
    // Already pushes the owner's shortened list, which leaves just the freed hero to push.
    release(player, *bound);
    pushFighter(player, *bound);
    answer.set_ret(0);
    return answer;
}

}  // namespace

void installHeroContracts(World& world) {
    world.on(sign);
    world.on(cancel);
}

}  // namespace practice
