// Learning a hero's skills with soul points: each step costs 100 and gains progress, sometimes by a crit, and the
// skill rises a level when the progress is full or by the chance that its band gives; and the demo account's soul and
// a 1-star hero whose skill stands at the star's cap.
#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p12.pb.h"
#include "tables/t_skill_template_table.h"

namespace practice {
namespace {

constexpr int SOUL_A_STEP = 100;
constexpr int PROGRESS_A_STEP = 10;
constexpr int TOP_LEVEL = 10;
constexpr int STEPS_OF_FIVE = 5;
constexpr int DEMO_SOUL = 5000;
constexpr int DEMO_HERO = 601003;
constexpr int DEMO_CAPPED_LEVEL = 5;

enum LearnResult { LEARNED = 0, SOUL_SHORT = 4, NO_SKILL = 8, AT_CAP = 9 };

int levelCapOfStar(int star) {
    if (star <= 1) return 5;
    if (star == 2) return 8;
    return TOP_LEVEL;
}

/// The progress multiplier of one step: mostly none, now and then 2, 3 or 5.
int rollCrit(World& world) {
    const int roll = world.random.between(1, 100);
    if (roll <= 70) return 1;
    if (roll <= 85) return 2;
    if (roll <= 95) return 3;
    return 5;
}

/// The chance of a rise before the progress is full: none in the first band, 5% more in each band after it.
double bandChance(const tables::SkillTemplate& row, int progress) {
    int band = -1;
    for (const auto& each : row.upgrade_rate_des) {
        if (progress >= each.progress) ++band;
    }
    return band <= 0 ? 0 : 0.05 * band;
}

struct Step {
    int result = LEARNED;
    p20::skill_learn outcome;
};

Step learnOnce(Player& player, Hero& hero, int skillId) {
    Step step;
    const auto skill =
        std::find_if(hero.skills.begin(), hero.skills.end(), [&](const Skill& s) { return s.id == skillId; });
    const auto* row = player.world.data.find(&tables::SkillTemplate::id, skillId);
    if (skill == hero.skills.end() || !row) return {NO_SKILL, {}};
    if (skill->level() >= levelCapOfStar(hero.star)) return {AT_CAP, {}};
    if (!take(player, SOUL, SOUL_A_STEP)) return {SOUL_SHORT, {}};
    const int crit = rollCrit(player.world);
    const int gained = PROGRESS_A_STEP * crit;
    skill->exp += gained;
    const bool full = row->upgrade_exp > 0 && skill->exp >= row->upgrade_exp;
    const bool lucky = player.world.random.unit() < bandChance(*row, skill->exp);
    if (full || lucky) {
        ++skill->id;
        skill->exp = 0;
    }
    step.outcome.set_upgrade(full || lucky ? 1 : 0);
    step.outcome.set_skill_exp(gained);
    step.outcome.set_cri_rate(crit);
    return step;
}

p20::sc_12200 learn(Player& player, const p20::cs_12200& request) {
    Hero* hero = findHero(player, Id64::from(request.id()));
    if (!hero) return withRet<p20::sc_12200>(NO_SKILL);
    Step step = learnOnce(player, *hero, request.skill_id());
    if (step.result != LEARNED) return withRet<p20::sc_12200>(step.result);
    player.world.hooks.deedDone(player, "mx_skill_upgrade", hero->templateId);
    pushFighter(player, *hero);
    p20::sc_12200 answer;
    answer.set_ret(LEARNED);
    *answer.mutable_result() = step.outcome;
    return answer;
}

/// Up to five steps on the skill as it rises; a refusal after the first ends the run and keeps what was learned.
p20::sc_12201 learnFive(Player& player, const p20::cs_12201& request) {
    Hero* hero = findHero(player, Id64::from(request.id()));
    if (!hero) return withRet<p20::sc_12201>(NO_SKILL);
    if (countOf(player, SOUL) < SOUL_A_STEP * STEPS_OF_FIVE) return withRet<p20::sc_12201>(SOUL_SHORT);
    p20::sc_12201 answer;
    int skillId = request.skill_id();
    for (int i = 0; i < STEPS_OF_FIVE; ++i) {
        Step step = learnOnce(player, *hero, skillId);
        if (step.result != LEARNED) {
            if (i == 0) return withRet<p20::sc_12201>(step.result);
            break;
        }
        if (step.outcome.upgrade() == 1) ++skillId;
        *answer.add_result() = step.outcome;
        player.world.hooks.deedDone(player, "mx_skill_upgrade", hero->templateId);
    }
    pushFighter(player, *hero);
    answer.set_ret(LEARNED);
    return answer;
}

void furnishDemo(Player& player) {
    if (!player.isVeteran) return;
    give(player, SOUL, DEMO_SOUL);
    Hero& capped = addHero(player, DEMO_HERO, {.star = 1, .quality = 3, .level = 30});
    if (!capped.skills.empty()) capped.skills.front().id = capped.skills.front().templateId() * 100 + DEMO_CAPPED_LEVEL;
}

}  // namespace

void installHeroSkills(World& world) {
    world.on(learn);
    world.on(learnFive);
    world.hooks.created.add(furnishDemo);
}

}  // namespace practice
