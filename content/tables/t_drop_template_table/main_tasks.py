"""The rewards of the main tasks after the first chapter: every task's reward tip shows its goods."""

from _drops import drop
from _task_rewards import FIRST_LATER_TASK, LAST_TASK, reward, reward_drop


def rows():
    return [drop(reward_drop(task), reward(task)) for task in range(FIRST_LATER_TASK, LAST_TASK + 1)]
