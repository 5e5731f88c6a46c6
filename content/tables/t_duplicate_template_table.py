"""The stages of the campaign and of the hero alliance."""

from _campaign import (CAMPAIGN, CHAPTERS, CHEST_POSITIONS, CHESTS, MEDAL, MEDALS_A_WIN, STAGES, STONES_A_WIN,
                       evolution_stone, gold, pass_drop, potion, star_drop)
from _curves import linear
from _heroes import BY_ID, FRAGMENTS, portrait

DEFAULTS = dict(daily_times=0, super_award=0, scale_factor=1, sweep_exp_unit=0, box_drop=0, box_position=[])

LEVEL, STAGE_PASSED, CHAPTER_MASTERED = 1, 2, 7
SMALL, BIG = 1, 2
# The stage nodes wind up the chapter view, each clear of the arrow that bounces over the one below it; the fifth
# stands high enough over the second for a guide's hand to point up at it from between them.
PATH = [[605, 85], [431, 107], [130, 165], [270, 238], [440, 300], [610, 252], [770, 275], [630, 396], [505, 410],
        [250, 410]]
POWER = {1: 300, 2: 480, 10: 1200, 20: 2800, 30: 5000, 40: 9000, 60: 20000, 80: 38000, 99: 60000}


def campaign_stage(stage):
    # Only the first chapter asks a level of each stage; passing one gives the level of the next.
    level = stage.level if stage.chapter is CHAPTERS[0] else stage.chapter.enter_level
    row = dict(name=stage.name, monster_id="head_800000", dup_position=PATH[stage.place - 1],
               open_condition=[[LEVEL, level]] + ([[STAGE_PASSED, stage.previous]] if stage.previous else []),
               show_drops=[[4, -1, 1], [1, gold(stage), 1], [potion(stage.level), 2, 1],
                           [evolution_stone(stage.level), STONES_A_WIN, 1], [MEDAL, MEDALS_A_WIN, 1]])
    if stage.id in CHESTS:
        row.update(box_drop=CHESTS[stage.id], box_position=CHEST_POSITIONS[stage.place])
    return row


def alliance_stage(stage):
    hero = BY_ID[stage.boss]
    return dict(name=hero.name + "的试炼", daily_times=3, monster_id=portrait(hero), dup_position=[0, 0],
                open_condition=[[LEVEL, stage.level], [CHAPTER_MASTERED, stage.chapter.id]],
                show_drops=[[FRAGMENTS[hero.id], 2, 1], [1, gold(stage), 1]])


def rows():
    for stage in STAGES:
        yield dict(id=stage.id, dup_type=stage.type, drop=pass_drop(stage), pass_type=BIG if stage.boss else SMALL,
                   pass_award=[[stars, star_drop(stage, stars)] for stars in (1, 2, 3)],
                   advise_fight=int(round(linear(POWER, stage.level), -1)),
                   **(campaign_stage(stage) if stage.type == CAMPAIGN else alliance_stage(stage)))
