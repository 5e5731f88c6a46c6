"""The chain of main tasks: the campaign's stages in order, with growth goals between them and wherever the next stage
is too hard. A stage that the player passes on his way to a level goal is no task of its own, so that no task is done
before it comes.

The first chapter is written out: its tasks carry the scripts that walk a new player through town and the campaign.
"""

from itertools import cycle

from _campaign import CAMPAIGN, STAGES, TWO_FIGHTS
from _curves import linear
from _task_rewards import EXP, reward_drop
from tables import table

DEFAULTS = dict(cfg_type=1, cfg_check=0, cfg_times=1, cfg_acc=0, cfg_param="", cfg_script_be="", cfg_script_af="",
                cfg_award=0, cfg_award_des="[]", cfg_award_auto=0, cfg_desc="", cfg_task_btn_img="",
                cfg_task_btn_guide_id=0, cfg_play_effect=0, cfg_login_guide_id=0)

ORDER = [1, 2, 3, 4, 5, 6, 8, 7, *range(9, 61), 113, *range(61, 113)]
# The level limit of the tasks that unlock features or finish growth targets; where a veteran stands on the chain.
LEVELS = {1: 1, 8: 3, 22: 10, 28: 14, 37: 18, 41: 20, 53: 24, 60: 25, 73: 27, 81: 32, 85: 36, 103: 60, 112: 70}
# The tasks that teach the line-up, and the hero that each puts on it.
LINE_UP = {9: 601001, 16: 601003}
LINE_UP_NAMES = {9: "新的伙伴", 16: "又一位伙伴"}
LINE_UP_GUIDE = 2109
# No goal asks a hero's level: the level-up screen feeds a hero every potion of a kind at one tap, so that the first
# hero stands above any level that the potions on hand reach, and one above them asks for more than the bag holds.
# The features that a main task opens name the task before it in their tips ("完成任务历练至29级开启"): no two goals
# share a name, a level goal's names its level and a skill goal's counts it.
GOALS = [
    ("player_upgrade", "历练至{}级", "主角达到{}级"),
    ("skill_upgrade", "第{}次精进", "提升一次技能"),
]
NUMERALS = "一二三四五六七八九"
# The guide of the goal whose go button walks nowhere, and so would do nothing without one.
GOAL_GUIDES = {"skill_upgrade": 2110}

# The first chapter: the prologue, then each stage is reached through the task button, whose walk ends in the
# stage's guide; task 6 raises a skill of the protagonist's, whose tab has opened at level 7, through the hero screens,
# since a level goal would send him on through the next stage before its own task came; task 8's guide leads to the
# first summon, and starts by itself once the summon's opening has shown.
# Task 7, the chapter's last stage, comes with the opening of hero level-up: once it has shown, the task button's step
# shows by itself, as it does for task 2, so that the player is not left in town without a next step; it holds nothing
# else of the town, so that he may first try what the opening told him. Task 1's script
# runs in town after the prologue: the walking lesson, a welcome, and the task button.
FIRST_CHAPTER = {
    1: dict(cfg_action="battle", cfg_object=20001, cfg_script_be="guide:1000,plot:100,guide:1015", cfg_award=930001),
    2: dict(cfg_action="battle", cfg_object=20101, cfg_script_be="guide:2100", cfg_task_btn_guide_id=2101,
            cfg_award=930002),
    3: dict(cfg_action="battle", cfg_object=20102, cfg_task_btn_guide_id=2102, cfg_award=930003),
    4: dict(cfg_action="battle", cfg_object=20103, cfg_task_btn_guide_id=2103, cfg_award=930004),
    5: dict(cfg_action="battle", cfg_object=20106, cfg_task_btn_guide_id=2106, cfg_award=930005),
    6: dict(cfg_action="skill_upgrade", cfg_object=0, cfg_name="精进", cfg_obj_des="提升一次技能",
            cfg_task_btn_guide_id=2117, cfg_award=930006),
    8: dict(cfg_action="partner_altar", cfg_object=0, cfg_name="召唤", cfg_obj_des="在英雄榜召唤一次英雄",
            cfg_script_be="guide:2108", cfg_task_btn_guide_id=2108, cfg_award=930007),
    7: dict(cfg_action="battle", cfg_object=20107, cfg_script_be="guide:2112", cfg_task_btn_guide_id=2107,
            cfg_award=930008),
}
# The branch tasks that a main task opens besides the next one.
BRANCHES = {2: [1001], 3: [1002], 7: [1003]}


def first_chapter_row(task, stages):
    row = dict(FIRST_CHAPTER[task], cfg_lvl=1)
    if row["cfg_action"] == "battle":
        stage = next(stage for stage in stages if stage.id == row["cfg_object"])
        row.update(cfg_name=stage.name, cfg_obj_des="通关" + stage.name)
    return row


class Progress:
    """How far a player has come along the chain: he passes each stage once with three stars, turns its cards, and
    takes each task's reward. The chain's goals are set above it, so that none is met as the player comes to it."""

    def __init__(self):
        self.needed = {row["level"]: row["exp"] for row in table("t_exp_template_table")}
        self.preview = {row["level"]: row["exp"] for row in table("t_duplicate_exp_table")}
        self.drops = {row["id"]: row["certain_drop"] for row in table("t_drop_template_table")}
        self.level, self.exp = 1, 0

    def gain(self, amount):
        self.exp += amount
        while self.level + 1 in self.needed and self.exp >= self.needed[self.level + 1]:
            self.exp -= self.needed[self.level + 1]
            self.level += 1

    def reach(self, level):
        """He trains for a level, and comes to it with what he had towards the next."""
        while self.level < level:
            self.gain(self.needed[self.level + 1])

    def level_ahead(self):
        """The next level that lies half a level's experience or more ahead: a player who fought a stage again, or did
        more than the chain asks, is ahead of this estimate by a little."""
        level = self.level + 1
        return level if self.needed[level] - self.exp >= self.needed[level] / 2 else level + 1

    def drop_exp(self, drop_id):
        return sum(count for item, count, *_ in self.drops.get(drop_id, []) if item == EXP)

    def fight(self, stage):
        """A fight on the way pays half a fight, short of a level; the stage at least what its preview shows."""
        if stage.id in TWO_FIGHTS:
            self.gain(min(self.preview[self.level] // 2, self.needed[self.level + 1] - self.exp - 1))
        self.gain(self.preview[self.level])

    def pass_stage(self, stage):
        """The stage's fights, and its cards the three stars' drop."""
        self.fight(stage)
        self.gain(self.drop_exp(930000 + 10 * stage.number + 3))

    def do(self, row, stages):
        if row["cfg_action"] == "battle":
            self.pass_stage(next(stage for stage in stages if stage.id == row["cfg_object"]))
        elif row["cfg_action"] == "player_upgrade":
            self.reach(row["cfg_object"])
        self.gain(self.drop_exp(row["cfg_award"]))


def is_open(stage, level):
    return stage.chapter.enter_level <= level


def stages_on_the_way(later, progress, target):
    """A level goal sends the player to the campaign's last open chapter, and he plays on through its next stages until
    he has the level. He has passed them when his next task comes, so they are taken off the chain and passed here."""
    while later and is_open(later[0], progress.level) and progress.level < target:
        progress.pass_stage(later.pop(0))


def numeral(number):
    """The number in words, up to ninety-nine: 二, 十二, 二十."""
    tens, ones = divmod(number, 10)
    return (NUMERALS[tens - 1] if tens > 1 else "") + ("十" if tens else "") + (NUMERALS[ones - 1] if ones else "")


def goal(goals, later, progress, skills):
    """A growth goal that the player has not met when he comes to it. A level goal is the next level that lies half a
    level ahead, which he reaches by the next stages, or, before a chapter that his level does not open yet, that
    chapter's level, which he trains for. Past the last stage no level is sure to be within reach, and a skill can
    still be raised."""
    action, name, line = next(goals) if later else GOALS[-1]
    if action == "skill_upgrade":
        return action, 0, name.format(numeral(skills)), line
    target = max(progress.level_ahead(), later[0].chapter.enter_level)
    stages_on_the_way(later, progress, target)
    return action, target, name.format(target), line.format(target)


def rows():
    stages = [stage for stage in STAGES if stage.type == CAMPAIGN]
    taught = [first_chapter_row(task, stages)["cfg_object"] for task in FIRST_CHAPTER]
    later, goals, progress = [stage for stage in stages if stage.id not in taught], cycle(GOALS), Progress()
    done = []
    for place, (task, following) in enumerate(zip(ORDER, [*ORDER[1:], None])):
        next_ids = ([following] if following else []) + BRANCHES.get(task, [])
        if task in FIRST_CHAPTER:
            row = dict(first_chapter_row(task, stages), cfg_id=task, cfg_next=next_ids)
            progress.do(row, stages)
            done.append(row)
            yield row
            continue
        # The stages come faster than the levels that they are made for: every third task is a growth goal.
        if task in LINE_UP:
            action, target, name, line = "hero_ready", LINE_UP[task], LINE_UP_NAMES[task], "让新英雄上阵"
        elif later and later[0].level <= progress.level and (place - len(FIRST_CHAPTER)) % 3 != 1:
            stage = later.pop(0)
            action, target, name, line = "battle", stage.id, stage.name, "通关" + stage.name
        else:
            skills = 1 + sum(row["cfg_action"] == "skill_upgrade" for row in done)
            action, target, name, line = goal(goals, later, progress, skills)
        guide = LINE_UP_GUIDE if task in LINE_UP else GOAL_GUIDES.get(action, 0)
        row = dict(cfg_id=task, cfg_next=next_ids, cfg_action=action, cfg_object=target, cfg_name=name,
                   cfg_obj_des=line, cfg_lvl=round(linear(LEVELS, 60 if task == 113 else task)),
                   cfg_task_btn_guide_id=guide, cfg_award=reward_drop(task))
        progress.do(row, stages)
        done.append(row)
        yield row
