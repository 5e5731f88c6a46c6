"""The steps that open the protagonist's skills and raise them."""

from _player_skills import CAREERS, MAIN, MAIN_LEVELS, further, template

DEFAULTS = dict(req_per_skill_1=0, req_per_skill_lv_1=0, req_per_skill_2=0, req_per_skill_lv_2=0, req_task=0,
                show_open_eff=0, skill_point=0)

MAIN_TYPE, FURTHER_TYPE = 1, 3
# For each main skill, the protagonist level and the skill points of its levels 2 to 5.
RAISES = [((7, 2), (15, 6), (30, 14), (45, 28)), ((9, 3), (20, 9), (35, 18), (50, 34)),
          ((12, 5), (25, 12), (40, 24), (55, 42)), ((22, 10), (34, 20), (48, 34), (62, 54)),
          ((42, 22), (52, 34), (62, 48), (72, 68)), ((64, 40), (68, 52), (73, 66), (78, 83))]
# The first raise waits for the main task before the first that asks for a raise (精进): a newcomer who took it on his
# own at level 7 would have no other until level 9, and that task would wait for it.
FIRST_RAISE_TASK = 5


def step(career, number, level, kind, player_level):
    return dict(id=100 * template(career, number) + level, level=level, type=kind, req_career=career,
                req_level=player_level)


def main_steps(career, number):
    skill = MAIN[number - 1]
    if number > 1:
        yield step(career, number, 1, MAIN_TYPE, skill.opens) | dict(
            req_per_skill_1=template(career, number - 1), req_per_skill_lv_1=1, req_task=skill.task,
            show_open_eff=skill.announced)
    for level, (player_level, points) in zip(range(2, MAIN_LEVELS + 1), RAISES[number - 1]):
        task = FIRST_RAISE_TASK if (number, level) == (1, 2) else 0
        yield step(career, number, level, MAIN_TYPE, player_level) | dict(skill_point=points, req_task=task)


def rows():
    for career in CAREERS:
        for number in range(1, len(MAIN) + 1):
            yield from main_steps(career, number)
        for number, (_, opens, levels) in further(career):
            for level in range(1, levels + 1):
                yield step(career, number, level, FURTHER_TYPE, opens + 5 * (level - 1)) | dict(skill_point=10 * level)
