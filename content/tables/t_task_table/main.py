"""The chain of main tasks: the campaign's stages in order, with growth goals wherever the next stage is too hard."""

from itertools import cycle

from _campaign import CAMPAIGN, STAGES
from _curves import linear

DEFAULTS = dict(cfg_type=1, cfg_check=0, cfg_times=1, cfg_acc=0, cfg_param="", cfg_script_be="", cfg_script_af="",
                cfg_award=0, cfg_award_des="[]", cfg_award_auto=0, cfg_desc="", cfg_task_btn_img="",
                cfg_task_btn_guide_id=0, cfg_play_effect=0, cfg_login_guide_id=0)

ORDER = [1, 2, 3, 4, 5, 6, 8, 7, *range(9, 61), 113, *range(61, 113)]
# The player level at the tasks that unlock features or finish growth targets.
LEVELS = {1: 1, 8: 3, 22: 10, 28: 14, 37: 18, 41: 20, 53: 24, 60: 25, 73: 27, 81: 32, 85: 36, 103: 60, 112: 70}
# The tasks that teach the line-up, and the hero that each puts on it.
LINE_UP = {2: 601001, 7: 601003}
GOALS = [
    ("player_upgrade", "历练", "主角达到{}级"),
    ("hero_upgrade", "并肩", "任意英雄达到{}级"),
    ("skill_upgrade", "精进", "提升一次技能"),
]


def rows():
    stages, goals = [stage for stage in STAGES if stage.type == CAMPAIGN], cycle(GOALS)
    for task, following in zip(ORDER, [*ORDER[1:], None]):
        level = round(linear(LEVELS, 60 if task == 113 else task))
        if task in LINE_UP:
            action, target, name, line = "hero_ready", LINE_UP[task], "新的伙伴", "让新英雄上阵"
        elif stages[0].level <= level:
            stage = stages.pop(0)
            action, target, name, line = "battle", stage.id, stage.name, "通关" + stage.name
        else:
            action, name, line = next(goals)
            target, line = level if "{}" in line else 0, line.format(level)
        yield dict(cfg_id=task, cfg_next=[following] if following else [], cfg_action=action, cfg_object=target,
                   cfg_name=name, cfg_obj_des=line, cfg_lvl=level)
