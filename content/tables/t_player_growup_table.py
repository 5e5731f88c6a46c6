"""The protagonist's growth. Every career grows alike; career 4, the one in play, has to come first."""

from _growth import DEFENCE, LIFE, PLAYER_QUALITIES, STARS, aptitudes, rating, train_limits

DEFAULTS = dict(speed_ratio=0, speed_const=800)

# Attack, life and defence at level 0, by star.
BASE = [(116, 310, 62), (1008, 2700, 540), (2240, 6000, 1200), (4704, 12600, 2520), (8624, 23100, 4620)]
RATING_COLUMNS = dict(cri="crit", re_cri="re_crit", block="block", re_block="re_block")


def growth(career, star, quality):
    attack = (17.4, 22.4, 25.2, 28)[quality - 1] if star == 1 else 10 + 9 * star + 3 * (quality - 1)
    life, defence = round(attack * LIFE, 1), round(attack * DEFENCE, 1)
    base_attack, base_life, base_defence = BASE[star - 1]
    row = dict(career=career, star_lev=star, quality=quality, attack_ratio=attack, attack_const=base_attack,
               life_ratio=life, life_const=base_life, pdef_ratio=defence, pdef_const=base_defence,
               mdef_ratio=defence, mdef_const=base_defence)
    for column, name in RATING_COLUMNS.items():
        row[column + "_ratio"], row[column + "_const"] = rating(name, star)
    return row | aptitudes(attack, life, defence, defence) | train_limits(star, quality)


def rows():
    return (growth(career, star, quality) for career in (4, 1, 2, 3) for star in STARS for quality in PLAYER_QUALITIES)
