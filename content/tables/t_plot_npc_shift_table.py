"""The starter portraits are drawn centred, so only a few need moving."""

PORTRAITS = [1, 601001, 601006, 601007, 601009, *range(602001, 602005), *range(602008, 602011), 603002,
             *range(603004, 603010), *range(603011, 603015), *range(603022, 603026), 604003, 604005]
# The offset on the left side; the right side mirrors it.
SHIFTS = {1: (-40, 0), 603002: (-30, 68), 603007: (30, 0), 603013: (20, 0), 604003: (0, 40)}


def rows():
    for portrait in PORTRAITS:
        x, y = SHIFTS.get(portrait, (0, 0))
        yield dict(cfg_npc=portrait, cfg_npc_dir=0, x=x, y=y)
        yield dict(cfg_npc=portrait, cfg_npc_dir=1, x=-x, y=y)
