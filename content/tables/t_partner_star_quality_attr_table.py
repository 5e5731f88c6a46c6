"""The bonus that a hero's quality gives at each star."""

from _growth import HERO_QUALITIES, STARS, hero_attack, hero_weights
from _heroes import HEROES

DEFAULTS = dict(skill_point=0, crit=0, re_crit=0, block=0, re_block=0, speed=0)


def rows():
    for hero in HEROES:
        for star in STARS:
            for quality in HERO_QUALITIES:
                _, _, bonus = hero_attack(star, quality)
                attributes = {name: round(bonus * weight) for name, weight in hero_weights(hero).items()}
                yield dict(partner_id=hero.id, star=star, quality=quality, **attributes)
