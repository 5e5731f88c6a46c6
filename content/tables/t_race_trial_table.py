"""Each trial gains a difficulty every ten levels."""

from tables import table


def rows():
    for slot, trial in enumerate(table("t_activity_race_trial_table")):
        for step, level in enumerate(range(trial["open_level"], 101, 10)):
            drop = 181210 + 1000 * slot + 10 * step
            yield dict(type=trial["type"], id=10 * slot + step + 1, open_lvl=level,
                       client_reward=[[1, drop], [2, drop + 200], [3, drop + 400]])
