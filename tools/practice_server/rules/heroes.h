// The roster, the protagonist's skills and the line-ups, with the pushes that keep the client in step.
#pragma once

#include "practice_server/core/player.h"

namespace p17 {
class sc_17000;
class sc_17017;
}  // namespace p17

namespace p19 {
class sc_19000;
}

namespace practice {

constexpr int DEFAULT_LINE_UP = 0;

struct HeroGrade {
    int star = 0;  ///< 0 takes the template's own
    int quality = 1;
    int level = 1;
};

/// Does not look at the roster's limit. Throws when the growth table has no such hero.
Hero& addHero(Player& player, int templateId, const HeroGrade& grade = {});
/// Also takes the hero off every line-up and puts what it wore in the bag.
void removeHero(Player& player, Id64 id);

Hero* findHero(Player& player, Id64 id);
/// Like `findHero`, but the id 0/0 finds the protagonist.
Hero* findFighter(Player& player, Id64 id);

int levelCap(const Player& player, const Hero& hero);
/// Adds the skills that the hero's star and quality bring and that it lacks.
void grantSkills(const Player& player, Hero& hero);
/// Tells the client of a hero that was changed in place, or of the protagonist's attributes and power.
void pushFighter(Player& player, const Hero& fighter);

/// The fighter's place on a line-up, or 0.
int placeOf(const Player& player, Id64 heroId, int lineUp = DEFAULT_LINE_UP);

p17::sc_17000 rosterOf(Player& player);
p17::sc_17017 skillsOf(const Player& player);
p19::sc_19000 lineUpsOf(const Player& player);

}  // namespace practice
