"""The families of stones that compound level by level: gems, moon stones, secret-art stones and totem elements."""

from collections import namedtuple

from _heroes import BY_ID, first_art_stone

GEM, MOON_STONE, ART_STONE = 2, 5, 6
RED, BLUE, YELLOW = 1, 2, 3

ATTRIBUTE_NAMES = dict(attack="攻击", hp="生命", pdef="物防", mdef="法防", crit="暴击", re_crit="抗暴", block="格挡",
                       re_block="破挡")

_ATTACK = (40, 80, 160, 240, 352, 512, 736, 1024, 1326, 1600)
_RATING = (284, 548, 936, 1468, 2164, 3047, 4137, 5456, 7024, 8863)
_DEFENCE = (48, 96, 192, 288, 422, 614, 883, 1228, 1593, 1920)
_LIFE = tuple(3 * amount for amount in _ATTACK)

# The levels of a family have consecutive ids from `first` on, and share its picture.
Family = namedtuple("Family", "category type sub_category first name attribute amounts")

_GEMS = [(RED, "攻击宝石", "attack", _ATTACK), (RED, "暴击宝石", "crit", _RATING), (RED, "破挡宝石", "re_block", _RATING),
         (BLUE, "物防宝石", "pdef", _DEFENCE), (BLUE, "法防宝石", "mdef", _DEFENCE), (BLUE, "生命宝石", "hp", _LIFE),
         (YELLOW, "抗暴宝石", "re_crit", _RATING), (YELLOW, "格挡宝石", "block", _RATING)]
_MOON_STONES = [("新月石", "attack", _ATTACK), ("满月石", "hp", _LIFE), ("上弦月石", "pdef", _DEFENCE),
                ("下弦月石", "mdef", _DEFENCE), ("残月石", "crit", _RATING), ("盈月石", "block", _RATING)]

FAMILIES = [
    *(Family(GEM, kind, colour, 399991 + 10 * kind, *rest) for kind, (colour, *rest) in enumerate(_GEMS, 1)),
    *(Family(MOON_STONE, kind, kind, 489991 + 10 * kind, *rest) for kind, rest in enumerate(_MOON_STONES, 1)),
    *(Family(ART_STONE, kind, 1, first_art_stone(hero), hero.art_name + "奥义石", "attack", _ATTACK)
      for kind, (_, hero) in enumerate(sorted(BY_ID.items()), 1)),
]


def levels(family):
    """Template id, level and amount of each stone of the family."""
    return [(family.first + index, index + 1, amount) for index, amount in enumerate(family.amounts)]


def effect_text(family, amount):
    return f"{ATTRIBUTE_NAMES[family.attribute]}+{amount}"
