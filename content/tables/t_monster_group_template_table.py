"""The opponents that stand for a group: sparring partners, the soul temple's guards and the arena's robots."""

from _curves import linear
from _heroes import HEROES

DEFAULTS = dict(extra_type="", monster9=0)

POWER = {10: 1000, 20: 2600, 40: 9000, 60: 20000, 100: 60000}


def rated(group_id, hero, level):
    return dict(id=group_id, name=hero.name, pic=str(hero.model), level=level, estimate=round(linear(POWER, level)))


def rows():
    for first, count in ((110001, 25), (111001, 11)):
        for index in range(count):
            yield dict(id=first + index, name=f"地狱犬群{index + 1}", pic="840200", level=30 + index % 11, estimate=0)
    yield from (rated(112001 + index, hero, 18 + index) for index, hero in enumerate(HEROES))
    yield from (rated(113001 + index, hero, 20 + 2 * index) for index, hero in enumerate(HEROES[:30]))
