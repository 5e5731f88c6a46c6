"""The chain of main tasks: the campaign's stages in order, with growth goals wherever the next stage is too hard.

The first chapter is written out: its tasks carry the scripts that walk a new player through town and the campaign.
"""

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
LINE_UP = {9: 601001, 16: 601003}
LINE_UP_GUIDE = 2109
GOALS = [
    ("player_upgrade", "历练", "主角达到{}级"),
    ("hero_upgrade", "并肩", "任意英雄达到{}级"),
    ("skill_upgrade", "精进", "提升一次技能"),
]
# The guides of the goals whose go button walks nowhere, and so would do nothing without one.
GOAL_GUIDES = {"skill_upgrade": 2110, "hero_upgrade": 2111}

# The first chapter: the prologue, then each stage is reached through the task button, whose walk ends in the
# stage's guide; task 8's guide leads to the first summon. Task 1's script runs in town after the prologue: the
# walking lesson, a welcome, and the task button.
FIRST_CHAPTER = {
    1: dict(cfg_action="battle", cfg_object=20001, cfg_script_be="guide:1000,plot:100,guide:1015", cfg_award=930001),
    2: dict(cfg_action="battle", cfg_object=20101, cfg_script_be="guide:2100", cfg_task_btn_guide_id=2101,
            cfg_award=930002),
    3: dict(cfg_action="battle", cfg_object=20102, cfg_task_btn_guide_id=2102, cfg_award=930003),
    4: dict(cfg_action="player_upgrade", cfg_object=3, cfg_name="历练", cfg_obj_des="主角达到3级", cfg_award=930004),
    5: dict(cfg_action="battle", cfg_object=20103, cfg_task_btn_guide_id=2103, cfg_award=930005),
    6: dict(cfg_action="battle", cfg_object=20106, cfg_task_btn_guide_id=2106, cfg_award=930006),
    8: dict(cfg_action="partner_altar", cfg_object=0, cfg_name="召唤", cfg_obj_des="在英雄榜召唤一次英雄",
            cfg_task_btn_guide_id=2108, cfg_award=930007),
    7: dict(cfg_action="battle", cfg_object=20107, cfg_task_btn_guide_id=2107, cfg_award=930008),
}
# The branch tasks that a main task opens besides the next one.
BRANCHES = {2: [1001], 3: [1002], 7: [1003]}


def first_chapter_row(task, stages):
    row = dict(FIRST_CHAPTER[task], cfg_lvl=1)
    if row["cfg_action"] == "battle":
        stage = next(stage for stage in stages if stage.id == row["cfg_object"])
        row.update(cfg_name=stage.name, cfg_obj_des="通关" + stage.name)
    return row


def rows():
    stages = [stage for stage in STAGES if stage.type == CAMPAIGN]
    taught = [first_chapter_row(task, stages)["cfg_object"] for task in FIRST_CHAPTER]
    later, goals = [stage for stage in stages if stage.id not in taught], cycle(GOALS)
    for task, following in zip(ORDER, [*ORDER[1:], None]):
        next_ids = ([following] if following else []) + BRANCHES.get(task, [])
        if task in FIRST_CHAPTER:
            yield dict(first_chapter_row(task, stages), cfg_id=task, cfg_next=next_ids)
            continue
        level = round(linear(LEVELS, 60 if task == 113 else task))
        if task in LINE_UP:
            action, target, name, line = "hero_ready", LINE_UP[task], "新的伙伴", "让新英雄上阵"
        elif later[0].level <= level:
            stage = later.pop(0)
            action, target, name, line = "battle", stage.id, stage.name, "通关" + stage.name
        else:
            action, name, line = next(goals)
            target, line = level if "{}" in line else 0, line.format(level)
        guide = LINE_UP_GUIDE if task in LINE_UP else GOAL_GUIDES.get(action, 0)
        yield dict(cfg_id=task, cfg_next=next_ids, cfg_action=action, cfg_object=target,
                   cfg_name=name, cfg_obj_des=line, cfg_lvl=level, cfg_task_btn_guide_id=guide)
