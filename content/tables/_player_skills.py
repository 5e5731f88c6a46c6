"""The protagonist's skills. The careers differ in the names only, and in five passive skills that career 4 lacks."""

from collections import namedtuple

CAREERS = (4, 1, 2, 3)

# `opens` is the level of the first step, `task` the main task that it needs, `announced` whether a screen shows it.
Main = namedtuple("Main", "reach percent gain fury cooldown opens task announced")

MAIN = [Main("front", 100, 10, 0, 0, 1, 0, 0), Main("two", 85, 10, 5, 3, 2, 0, 0),
        Main("front", 240, 25, 16, 3, 6, 0, 0), Main("rank", 140, 15, 18, 4, 17, 34, 1),
        Main("row", 170, 18, 20, 4, 36, 85, 1), Main("cross", 160, 16, 24, 5, 60, 0, 1)]
MAIN_LEVELS = 5

NAMES = {4: "挥斩 双连击 疾风乱舞 横扫千军 贯星斩 星岚风暴", 1: "劈砍 十字斩 圣光连击 盾墙冲击 骑士冲锋 审判",
         2: "突刺 双刃 影舞 扇形飞刀 穿心 刀锋旋风", 3: "魔刃 双星 奥术连打 烈焰之墙 雷枪 群星陨落"}

# The buff, the opening level and the number of levels of each further skill.
FURTHER = [("aim", 20, 3), ("leech", 30, 3), ("guard", 40, 3), ("steady", 50, 2), ("double", 70, 2)]


def template(career, number):
    return 100000 + 100 * (career % 4) + number


def further(career):
    """The template number of each further skill of the career, with its line."""
    return [] if career == 4 else list(enumerate(FURTHER, len(MAIN) + 1))
