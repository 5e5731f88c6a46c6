"""Every battle that the server may set up."""

from _combats import COMBATS

ARENA_REPLAY = 3


def rows():
    for combat in COMBATS:
        yield dict(id=combat.id, back_ground=combat.background, type=combat.type, interlude_type=combat.interlude,
                   panel_behavior=["WAVES_ROUND_STARS" if combat.stars else "WAVES_ROUND"],
                   show_skill_bar=int(combat.id != ARENA_REPLAY))
