"""The bonus of a hero whose skills have all reached a level."""


def rows():
    for n in range(1, 11):
        yield dict(cfg_level=n, cfg_condition=n, cfg_patk=100 * n, cfg_matk=100 * n, cfg_pdef=60 * n, cfg_mdef=60 * n,
                   cfg_hp=300 * n)
