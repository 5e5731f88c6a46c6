"""The kinds of monster, and how strong one is at a level."""

from collections import namedtuple

from _curves import linear
from _growth import DEFENCE, LIFE
from _heroes import (ART, ATTACK, BY_ID, DEFENDER, DEMON, DRAGON, HUMAN, MAGIC, PHYSICAL, SUPPORT, WILD, attack_type,
                     skill_id)

Kind = namedtuple("Kind", "name model style race skills hero")

KINDS = {
    "wolf": Kind("野狼", 841000, PHYSICAL, WILD, [30000102], 0),
    "boar": Kind("野猪", 840500, DEFENDER, WILD, [30000105], 0),
    "bat": Kind("吸血蝠", 840400, PHYSICAL, WILD, [30000301, 30001201], 0),
    "spider": Kind("毒蛛", 840300, PHYSICAL, WILD, [30000103], 0),
    "scorpion": Kind("沙蝎", 801200, PHYSICAL, WILD, [30000101, 30001301], 0),
    "hound": Kind("地狱犬", 840200, PHYSICAL, DEMON, [30000104], 0),
    "golem": Kind("石像守卫", 841100, DEFENDER, WILD, [30000201, 30001401], 0),
    "cultist": Kind("黑神教徒", 821000, MAGIC, DEMON, [30000401, 30001801], 0),
    "whelp": Kind("幼龙", 840900, MAGIC, DRAGON, [50000901, 30001101], 0),
    "priest": Kind("黑神教祭司", 820200, SUPPORT, DEMON, [30000401, 30001501], 0),
    "guard": Kind("卫兵", 800300, DEFENDER, HUMAN, [30000001], 0),
    "alpha": Kind("狼人首领", 840000, PHYSICAL, WILD, [30000102, 30002001], 0),
    "warlock": Kind("深渊术士", 800500, MAGIC, DEMON, [30000401, 30001001, 30002101], 0),
    "colossus": Kind("熔岩魔王", 900700, MAGIC, DEMON, [30000401, 30001601], 0),
    "wyrm": Kind("深渊魔龙", 900100, MAGIC, DRAGON, [50000901, 30001701, 30002201], 0),
}

# The attack of an ordinary monster by level. It follows a team that evolves as soon as it may and wears no equipment,
# and so jumps where the team gains a star.
ATTACK_BY_LEVEL = {1: 85, 6: 150, 10: 300, 20: 560, 30: 860, 39: 1230, 40: 1650, 49: 2250, 50: 2650, 59: 3350,
                   60: 4300, 66: 4500, 70: 5550, 79: 6000, 80: 7000, 89: 8200, 90: 9600, 100: 12500}
# The weights of attack, life and defence.
_STYLES = {PHYSICAL: (1, 0.8, 0.8), MAGIC: (1.05, 0.7, 0.7), DEFENDER: (0.9, 1.1, 0.95), SUPPORT: (0.9, 0.8, 0.8)}
BOSS_ATTACK, BOSS_LIFE = 1.12, 2.2


def kind_of(key):
    """A kind by its key, or the monster that looks and fights like the hero with this template id."""
    if key in KINDS:
        return KINDS[key]
    hero = BY_ID[key]
    return Kind(hero.name, hero.model, hero.style, hero.race, [skill_id(hero, ATTACK), skill_id(hero, ART)], hero.id)


def monster(monster_id, key, level, boss=False, strength=1):
    """The row of t_monster_battle_template_table for a monster."""
    kind = kind_of(key)
    power = linear(ATTACK_BY_LEVEL, level) * strength
    attack, life, defence = (power * weight for weight in _STYLES[kind.style])
    attack = round(attack * (BOSS_ATTACK if boss else 1))
    return dict(id=monster_id, name=kind.name, pic=str(kind.model), monster_type=kind.style + (10 if boss else 0),
                attack_type=attack_type(kind), level=level, quality=5 if boss else min(1 + level // 25, 4),
                speed=500 + 2 * level, hp=round(life * LIFE * (BOSS_LIFE if boss else 1)), patk=attack, matk=attack,
                pdef=round(defence * DEFENCE), mdef=round(defence * DEFENCE), cri=8 * level, recri=3 * level,
                block=6 * level, reblock=3 * level, skills=kind.skills, max_fury=20, init_fury=0, sex=0,
                race=kind.race, partner_id=kind.hero)
