"""How the attributes of the protagonist and the heroes grow with star, quality and level."""

from _heroes import DEFENDER, MAGIC, PHYSICAL, SUPPORT, attack_type

STARS = range(1, 6)
HERO_QUALITIES = range(1, 6)
PLAYER_QUALITIES = range(1, 5)
RATINGS = ("crit", "re_crit", "block", "re_block")

# Life and defence for each point of attack.
LIFE, DEFENCE = 75 / 28, 15 / 28

# The weights of attack, life and defence, and the speed at one star.
_STYLES = {PHYSICAL: (1, 1, 1, 601), MAGIC: (1.08, 0.9, 0.92, 590), DEFENDER: (0.8, 1.45, 1.15, 520),
           SUPPORT: (0.88, 1.05, 1, 640)}


def hero_attack(star, quality):
    """A physical attacker's attack: for each level, at level 0, and as the bonus of the quality."""
    per_level = (5.6, 9.4, 10.5, 11.7, 14.4)[quality - 1] if star == 1 else 7.2 * star + 1.8 * (quality - 1)
    return per_level, (157, 700, 1600, 3100, 5400)[star - 1], (60, 130, 250, 420, 600)[star - 1] * (quality - 1)


def hero_weights(hero):
    """What each attribute of this hero is to the attack of `hero_attack`."""
    attack, life, defence, _ = _STYLES[hero.style]
    rarity = 1 + 0.04 * (hero.star - 1)
    physical = attack_type(hero) == 1
    weights = dict(patk=attack * (1 if physical else 0.35), matk=attack * (0.35 if physical else 1), hp=life * LIFE,
                   pdef=defence * DEFENCE * (1 if physical else 0.9), mdef=defence * DEFENCE * (0.9 if physical else 1))
    return {name: weight * rarity for name, weight in weights.items()}


def hero_speed(hero, star):
    return _STYLES[hero.style][3] + 20 * (star - 1) + (hero.id - 601001) % 17


def rating(name, star):
    """A critical or block rating for each level and at level 0; the two resistances are half as high."""
    share = 0.5 if name.startswith("re_") else 1
    return 6 * star * share, round(10 * star ** 3 * share)


def train_limits(star, quality):
    step = 5 * (star - 1) + quality
    return dict(hp_train_limit=300 * step, atk_train_limit=100 * step, pdef_train_limit=60 * step,
                mdef_train_limit=60 * step)


def aptitudes(attack, life, pdef, mdef):
    """The aptitudes shown for these gains per level."""
    return dict(atk_aptitude=round(attack / 2, 1), hp_aptitude=round(life / LIFE / 2, 1),
                pdef_aptitude=round(pdef / DEFENCE / 2, 1), mdef_aptitude=round(mdef / DEFENCE / 2, 1))
