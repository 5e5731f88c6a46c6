DIFFICULTIES = [(34, 4200), (50, 14000), (70, 32000), (80, 32000), (90, 32000)]  # level, power
BOSSES = [
    ("哥布林身披厚甲，物理防御很高", "多带法术攻击型英雄"),
    ("海盗有海神庇护，法术防御很高", "多带物理攻击型英雄"),
]


def rows():
    for boss, (traits, advice) in enumerate(BOSSES):
        for step, (level, power) in enumerate(DIFFICULTIES):
            drop = 2400 + 11 * (5 * boss + step)
            yield dict(id=10 * boss + step + 1, boss_desc=traits, recommend=advice, open_lvl=level, power=power,
                       client_reward=[[14 - n, drop + n] for n in range(11)])
