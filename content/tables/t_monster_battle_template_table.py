"""The monsters of every combat, and those that the server places as it likes."""

from _combats import COMBATS
from _monsters import KINDS, monster

LADDER = 5000000
ARENA_GUARD = 1


def fixed():
    for step in range(12):
        yield monster(100000 + step, "whelp", 50 + 5 * step) | dict(speed=700, skills=[50000901])
    yield monster(110001, "wolf", 30)
    yield monster(110002, "hound", 30) | dict(race=KINDS["wolf"].race)
    yield monster(110003, "guard", 30)
    for sex, model in ((1, "811600"), (2, "811700")):
        yield monster(110003 + sex, "guard", 30) | dict(name="竞技场守卫", pic=model, sex=sex, skills=[10000101],
                                                        partner_id=ARENA_GUARD)


def ladder():
    for level in range(5, 101, 5):
        for number, key in enumerate(KINDS, 1):
            yield monster(LADDER + 100 * level + number, key, level, boss=number > 11)


def line_ups():
    for combat in COMBATS:
        for number, foes in enumerate(combat.waves, 1):
            for foe in foes:
                yield monster(100 * combat.id + 10 * number + foe.slot, foe.kind, combat.level, foe.boss,
                              combat.strength)


def rows():
    return [*fixed(), *ladder(), *line_ups()]
