"""The normal and the elite difficulty of each floor of the dark abyss."""

DEFAULTS = dict(drop_scale=[[n, n] for n in range(1, 6)])

ELITE_POWER = (9500, 32500, 65500, 143500)
MAPS = [815041, 815042, 815043, 815044]


def rows():
    for floor, power in enumerate(ELITE_POWER):
        normal, drop = 10001 + 100 * floor, 82001 + 2 * floor
        yield dict(id=normal, name="普通", diffculty_type=1, open_condition=[], drop=drop, map_list=MAPS + [815045])
        yield dict(id=normal + 1, name="精英", diffculty_type=2, open_condition=[[2, power]], drop=drop + 1,
                   map_list=MAPS + [815046])
