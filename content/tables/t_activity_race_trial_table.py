DEFAULTS = dict(daily_times=2, vigour=0)

# Race, its name, totem icon, weekdays, opening level.
TRIALS = [
    (1, "人族", 22, [1, 6], 35),
    (2, "兽族", 12, [3, 7], 35),
    (3, "水族", 42, [5, 6], 50),
    (5, "精灵", 52, [2, 7], 65),
    (4, "树族", 32, [4, 6], 80),
]
RULES = [
    "1.只有主角和{}英雄可以参加试炼。",
    "2.装备、宝石和契约的属性在试炼中不生效。",
    "3.试炼使用独立的阵容，不影响平时的布阵。",
    "4.挑战失败不消耗次数和体力。",
]


def rows():
    for slot, (race, name, model, weekdays, level) in enumerate(TRIALS, 1):
        yield dict(id=slot, type=race, model=model, desc=name + "试炼", open_time=weekdays, open_level=level,
                   rule_desc="<br>".join(RULES).format(name))
