"""The protagonist's skills, each career's in the order in which they open."""

from _buffs import BUFFS
from _player_skills import CAREERS, MAIN, MAIN_LEVELS, NAMES, further, template
from _skills import FURY_EACH_ROUND, SKILL_DEFAULTS, action, earning_fury, identity, passive

DEFAULTS = SKILL_DEFAULTS

DOUBLE = 2  # the badge of a skill with two targets


def main_skill(career, number, name, level):
    skill = MAIN[number - 1]
    script = 100000 + number
    row = action(script, skill.reach, 1, skill.percent, skill.gain, level)
    if number == 1:
        row = earning_fury(row, FURY_EACH_ROUND)
    if skill.reach == "two":
        row.update(target_count_limit=0, icon_type=DOUBLE)  # both blows fall on a lone enemy
    return row | identity(template(career, number), level, name, f"skill_{script}") | dict(
        career=career, show_index=number, cost_fury=skill.fury, cold_down_round=skill.cooldown,
        estimate_calc=f"patk*{round(0.04 * number + 0.02 * level, 2)}+{20 * level}")


def rows():
    for career in CAREERS:
        for number, name in enumerate(NAMES[career].split(), 1):
            yield from (main_skill(career, number, name, level) for level in range(1, MAIN_LEVELS + 1))
        for number, (buff, _, levels) in further(career):
            for level in range(1, levels + 1):
                yield passive(buff, level) | identity(template(career, number), level, BUFFS[buff].name,
                                                      f"skill_{buff}") | dict(career=career, show_index=number)
