"""The battles against monsters: each with its background, its kind and the monsters of each wave."""

import os
from collections import namedtuple

from _campaign import CAMPAIGN, CHAPTERS, STAGES, combat_ids
from _monsters import kind_of

NORMAL, TREASURE, FIVE_VERSUS, CRUSADE, ARENA, WORLD_BOSS, PVP, TEAM, APPLE, DARK = range(10)
ONE_MOVE, TWO_MOVE, NO_MOVE = 1, 2, 3

# `waves` lists the foes of each wave; slots count along the rows of the 3*3 formation, so 1, 4 and 7 are the front.
Combat = namedtuple("Combat", "id background type stars interlude level waves strength", defaults=(1, (), 1))
Foe = namedtuple("Foe", "slot kind boss", defaults=(False,))

# A fighter's name and bars hang below his feet, over the row below, so that a foe of the middle row stands clear only
# two column steps aside from the others; the top and the bottom row keep clear of each other while the bottom row's
# figures are shorter than `TALL`. Up to three foes stand in the middle row; more stand in the top and the bottom row,
# the tall ones and a boss in the top row, whose first slot is nearest the front. A boss's escort stands beside him only
# when the bottom row is full or a tall one must, and never beside a `HUGE` one but in a wave of five.
_MIDDLE = {0: (), 1: (5,), 2: (4, 6), 3: (4, 5, 6)}
_TOP, _BOTTOM = (1, 3, 2), (9, 8, 7)  # the back first: a boss at the top front is wide
BOSS_SLOT, BOSS_WITH_ESCORT = 5, 1
TALL = 122
HUGE = 180  # a boss whose wings reach the next slot of his row
_HEIGHTS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "t_model_height_table.tbl")
DEFAULT_HEIGHT = 130


def _heights():
    """The drawn height of each model, as the model height table lists it."""
    with open(_HEIGHTS_FILE, encoding="utf-8") as rows:
        return {int(row.split()[0]): int(row.split()[1]) for row in rows if row.strip()[:1].isdigit()}


_HEIGHT_OF_MODEL = _heights()


def height(key):
    return _HEIGHT_OF_MODEL.get(int(kind_of(key).model), DEFAULT_HEIGHT)


def place(keys, boss=None):
    """The foes of these kinds and the boss on their slots."""
    if not boss and len(keys) <= 3:
        return [Foe(slot, key) for slot, key in zip(_MIDDLE[len(keys)], keys)]
    if not keys:
        return [Foe(BOSS_SLOT, boss, True)]
    standing = ([boss] if boss else []) + sorted(keys, key=height, reverse=True)
    huge = boss and height(boss) >= HUGE
    tall = 1 if huge else sum(height(key) >= TALL for key in standing)
    top = min(3, len(standing), max(tall, len(standing) - 3, 2 if boss and not huge else 1))
    slots = _TOP[:top] + _BOTTOM + _TOP[top:] + _MIDDLE[3]
    return [Foe(slot, key, boss is not None and index == 0) for index, (slot, key) in enumerate(zip(slots, standing))]


def wave(kinds, size, turn, boss=None):
    """`size` foes, taken in turn from the kinds; a boss takes the place of the last."""
    escort = size - 1 if boss else size
    return place([kinds[(turn + index) % len(kinds)] for index in range(escort)], boss)


def _wave_size(level):
    """As many as the player may field."""
    return 1 + sum(level >= opens for opens in (2, 3, 12, 23))


_SCRIPTED = {
    20101: [wave(("boar", "wolf"), 3, 0)],  # has to last for the three rounds of its tutorial
    120102: [wave(("wolf",), 3, 0)],  # a pack, not the three kinds of the first fight again
    # The drag lesson of its second round aims at the foe in the middle of the back row; the others stand clear of him.
    20107: [[Foe(2, "wolf"), Foe(7, "boar"), Foe(6, 602008), Foe(BOSS_WITH_ESCORT, 602004, True)]],
    120107: [wave((), 1, 0, 605001)],  # the beast king has turned into the dragon, who fills the field alone
    # The foes that a stage's scenes show.
    29302: [wave(("wolf",), 3, 0, 601004)],
    29303: [wave((602008, "cultist"), 3, 0, 602001)],
    129303: [wave(("cultist", 602008), 4, 0)],
    20703: [wave(("cultist", 602008), 5, 0)],
    20802: [wave((603025, 602011), 5, 0)],
    20808: [wave(("hound",), 5, 0)],
}


def _stage_combats():
    for stage in STAGES:
        chapter, size = stage.chapter, _wave_size(stage.level)
        combats = combat_ids(stage)
        for turn, combat_id in enumerate(combats, stage.place):
            waves = [wave(chapter.foes, size, turn, stage.boss)]
            if stage.boss and stage.type == CAMPAIGN and chapter is not CHAPTERS[0]:
                waves.insert(0, wave(chapter.foes, size - 2, turn + 1))
            waves = _SCRIPTED.get(combat_id, waves)
            yield Combat(combat_id, chapter.background, NORMAL, bool(stage.boss), ONE_MOVE, stage.level, waves)


def _abyss_combats():
    """Five combats for each difficulty, in the order of t_hero_road_table."""
    kinds, bosses = ("hound", "bat", "cultist", "golem", "priest"), ("alpha", "warlock", "colossus", "wyrm")
    for index in range(40):
        floor, elite, step = index // 10, index // 5 % 2, index % 5
        background = 815040 if elite and step == 0 else 815041 + step
        foes = wave(kinds, 5, step, bosses[floor] if step == 4 else None)
        yield Combat(10001 + index, background, DARK, False, TWO_MOVE, 20 + 20 * floor, [foes], 1.2 if elite else 0.9)


# The server picks the opponents of these.
_OPEN = [Combat(1, 825037, WORLD_BOSS, False, ONE_MOVE, 50, [[Foe(BOSS_SLOT, 605001, True)]]),
         Combat(2, 815033, ARENA, False, ONE_MOVE), Combat(3, 815033, ARENA, False, ONE_MOVE),
         Combat(4, 815034, PVP, False, ONE_MOVE), Combat(5, 815001, APPLE, False, ONE_MOVE),
         Combat(6, 815033, PVP, False, ONE_MOVE), Combat(7, 815034, NORMAL, True, ONE_MOVE),
         Combat(8, 815049, TREASURE, False, ONE_MOVE), Combat(9, 815050, FIVE_VERSUS, False, ONE_MOVE),
         Combat(10, 815047, NORMAL, False, TWO_MOVE),
         # The crusade's copies, in order, each on the ground of its card: the night, the snow, the swamp, the volcano.
         Combat(96, 815006, CRUSADE, False, TWO_MOVE), Combat(97, 815043, CRUSADE, False, TWO_MOVE),
         Combat(98, 815002, CRUSADE, False, TWO_MOVE), Combat(99, 815044, CRUSADE, False, TWO_MOVE),
         Combat(1001, 815041, TEAM, False, NO_MOVE),
         Combat(16001, 815042, TEAM, False, NO_MOVE), Combat(16002, 815043, TEAM, False, NO_MOVE)]

COMBATS = [*_OPEN, *_abyss_combats(), *_stage_combats()]
