"""The monsters of every combat, and those that the server places as it likes."""

import os

from _combats import COMBATS, WORLD_BOSS
from _monsters import KINDS, monster

LADDER = 5000000
ARENA_GUARD = 1
_WORLD_BOSS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "t_world_boss_table.tbl")


def world_boss_name():
    """The name that the world boss table gives the boss, which its map and its ranking show."""
    with open(_WORLD_BOSS_FILE, encoding="utf-8") as rows:
        return next(row.split()[1] for row in rows if row.strip()[:1].isdigit())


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
                row = monster(100 * combat.id + 10 * number + foe.slot, foe.kind, combat.level, foe.boss,
                              combat.strength)
                # The world boss has the campaign dragon's looks and skills, but fights under its own name.
                yield row | dict(name=world_boss_name()) if combat.type == WORLD_BOSS and foe.boss else row


def rows():
    return [*fixed(), *ladder(), *line_ups()]
