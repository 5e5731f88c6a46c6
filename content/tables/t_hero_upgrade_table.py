"""The evolution steps of the protagonist, then of every hero."""

from _heroes import HEROES
from t_partner_lv_table import CAPS

DEFAULTS = dict(user_mat_list=[], partner_mat_list=[], user_req_level=0, partner_req_level=0)

STONE_COUNTS = (1, 5, 25, 50)
PLAYER_LEVELS = (10, 20, 30, 40, *range(45, 100, 5))
# A hero evolves once it has reached the level cap of its star and quality, where the level-up tab sends it. The top
# star's purple heroes have no step beyond.
HERO_LEVELS = [*CAPS[:-1], CAPS[-1][:-1]]
ADVANCE_FRAGMENT = 21
PURPLE = 4


def step(owner, star, quality, top_quality):
    to_star, to_quality = (star + 1, 1) if quality == top_quality else (star, quality + 1)
    return dict(req_user=owner, star=star, quality=quality, to_star=to_star, to_quality=to_quality)


def stones(star, quality):
    return {"item": [[317000 + min(star, 4), STONE_COUNTS[quality - 1]]]}


def hero_materials(hero, star, quality):
    if quality < PURPLE:
        return [stones(star, quality)]
    if quality == PURPLE:
        return [stones(star, quality), {"partner": [[0, star, PURPLE, 1]]}]
    token = [316001, 10] if star == 1 else [316010 + hero.race, 20] if star == 2 else [316020 + hero.race, 10 * star]
    return [{"item": [token]}, {"adv_fragment": [[ADVANCE_FRAGMENT, 10 * star - 5]]}]


def rows():
    for index, level in enumerate(PLAYER_LEVELS):
        star, quality = index // 4 + 1, index % 4 + 1
        yield step(1, star, quality, 4) | dict(user_mat_list=[stones(star, quality)], user_req_level=level)
    for hero in HEROES:
        for star, levels in enumerate(HERO_LEVELS, 1):
            for quality, level in enumerate(levels, 1):
                yield step(hero.id, star, quality, 5) | dict(partner_mat_list=hero_materials(hero, star, quality),
                                                             partner_req_level=level)
