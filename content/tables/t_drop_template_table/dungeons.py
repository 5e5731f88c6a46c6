"""The rewards of stages, chests and chapters, of the dark abyss and of the burning crusade."""

from _campaign import (CAMPAIGN, CHAPTERS, CHESTS, MEDAL, MEDALS_A_WIN, STAGES, STONES_A_WIN, chapter_awards,
                       evolution_stone, gold, pass_drop, potion, star_drop)
from _drops import certain_drop, drop
from _heroes import FRAGMENTS
from tables import table

GOLD, CRYSTAL, EXP, SOUL = 1, 3, 4, 16


def stage_exp(levels, stage, following):
    """Enough to reach the next stage's level, and at least half a level."""
    gained = sum(levels[stage.level:following.level])
    return max(gained, levels[stage.level] // 2)


def stage_drops():
    levels = [row["exp"] for row in table("t_exp_template_table")]
    for stage, following in zip(STAGES, STAGES[1:] + STAGES[-1:]):
        stone = evolution_stone(stage.level)
        for stars in (1, 2, 3):
            if stage.type == CAMPAIGN:
                contents = [(EXP, stage_exp(levels, stage, following)), (GOLD, gold(stage)), (potion(stage.level), 2),
                            (stone, 1), (MEDAL, stars)]
            else:
                contents = [(FRAGMENTS[stage.boss], 2), (GOLD, gold(stage)), (SOUL, 10 * stars)]
            yield drop(star_drop(stage, stars), contents)
        # A campaign stage's stone and medals come with the win, since its cards give one a star, the first first.
        won = [(stone, STONES_A_WIN), (MEDAL, MEDALS_A_WIN)] if stage.type == CAMPAIGN else []
        yield drop(pass_drop(stage), [(GOLD, gold(stage)), (potion(stage.level), 2), *won])
        if stage.id in CHESTS:
            yield drop(CHESTS[stage.id], [(CRYSTAL, 20), (GOLD, 500 * stage.level), (stone, 3)])


def chapter_drops():
    for index, chapter in enumerate(CHAPTERS, 1):
        level = chapter.levels[0]
        for stars, drop_id in chapter_awards(index):
            yield certain_drop(drop_id, [(CRYSTAL, 5 * stars), (potion(level), stars), (evolution_stone(level), stars // 3)])


def abyss_drops():
    """Kindness is no part of them: a leader earns it for the teammates well below his level, as the rules say."""
    for index, difficulty in enumerate(table("t_hero_road_table")):
        floor, worth = index // 2 + 1, difficulty["diffculty_type"]
        yield drop(difficulty["drop"], [(EXP, 2000 * floor ** 3 * worth), (GOLD, 5000 * floor * worth),
                                        (321000 + min(floor, 3), 20 * worth), (321200 + min(floor, 3), 5 * worth)])


def crusade_drops():
    for position, result in enumerate(table("t_burn_crusade_reward_table"), 1):
        for copy in range(1, 5):
            yield drop(result[f"cfg_reward_{copy}"], [(16 + copy, 3 * position), (GOLD, 500 * copy * position)])


def rows():
    return [*stage_drops(), *chapter_drops(), *abyss_drops(), *crusade_drops()]
