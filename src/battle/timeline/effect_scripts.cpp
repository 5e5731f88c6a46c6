/*
 * Turns a skill, buff or model id into the node tree to play, by finding a page in the ScriptBook
 * under a composed name and calling its entry with the handle. A skill falls back from the name
 * with the sex to the plain name and then to a plain attack, so it always gets a tree. Buffs and
 * models may give null, which callers have to expect.
 */
#include "battle/timeline/effect_scripts.h"

#include <fmt/format.h>

#include "battle/rules/fight_config.h"
#include "battle/timeline/moves.h"
#include "battle/timeline/script_book.h"
#include "battle/timeline/union_skill.h"

namespace gm::FightEffect::Common {
namespace {

using namespace Script;

constexpr int MAX_TARGETS = 9;

/// Stands in for a missing script, so that every result still lands.
Node plainAttack() {
    return spawn(seq(actionOnce("f", "attack1"), stand("f")),
                 at(0.3, eachTarget(MAX_TARGETS, [](const Key& target) { return seq(hurt(target), suffer(target)); })));
}

// Null means either that there is no such page or that its entry built nothing.
Node build(const std::string& entryName, const FightHandle* handle) {
    const auto* page = ScriptBook::getInstance().find(entryName);
    return page ? page->entry(handle) : nullptr;
}

}  // namespace

std::string skillEntryName(std::string_view scriptId, int sex) {
    using namespace Fight::Config;
    return fmt::format("skill{}{}", scriptId, sex == SEX_MAN ? "_a" : sex == SEX_WOMAN ? "_b" : "");
}

Node getSkillEffectNode(const SkillScriptKey& skill, const FightHandle* handle) {
    const std::string entryName = skillEntryName(skill.scriptId, skill.sex);
    Node tree = build(entryName, handle);
    // A script written once for both protagonists has only the plain name.
    if (!tree) tree = build("skill" + skill.scriptId, handle);
    if (!tree) {
        pf::report(fmt::format("FightEffect: skill {} has no script \"{}\"", skill.skillId, entryName));
        tree = plainAttack();
    }
    // hurtTheRest() comes after the script but before the union's closing part, so results the
    // script left out land first.
    tree = seq(tree, hurtTheRest());
    return skill.isUnion ? seq(unionPreEft(handle, skill.skillId), tree, unionAftEft()) : tree;
}

Node getBuffEffectNode(std::string_view visual, const FightHandle* handle) {
    // An empty visual is a valid case and is not reported, unlike an unknown name.
    if (visual.empty()) return nullptr;
    Node tree = build(fmt::format("buff_{}", visual), handle);
    if (!tree) pf::report(fmt::format("FightEffect: there is no buff visual \"{}\"", visual));
    return tree;
}

// A missing page gives null without a report.
Node getHeroEffectNode(std::string_view modelId, const FightHandle* handle) {
    return build(fmt::format("hero{}", modelId), handle);
}

}  // namespace gm::FightEffect::Common
