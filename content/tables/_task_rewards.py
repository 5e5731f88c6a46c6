"""The rewards of the main tasks after the first chapter, whose own are written out with its tasks."""

from _campaign import potion

GOLD, EXP = 1, 4
FIRST_LATER_TASK, LAST_TASK = 9, 113


def reward_drop(task):
    return 936000 + task


def reward(task):
    """(item, count) pairs that grow along the chain from where the first chapter's last task leaves off."""
    level = 10 + task // 2  # the potion of about the level at which a player comes to the task
    return [(EXP, 20 * task), (GOLD, 3000 + 250 * task), (potion(level), 2)]
