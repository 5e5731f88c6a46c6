"""The steps that open the protagonist's skills and raise them."""

from _player_skills import CAREERS, MAIN, MAIN_LEVELS, further, template
from tables import table

DEFAULTS = dict(req_per_skill_1=0, req_per_skill_lv_1=0, req_per_skill_2=0, req_per_skill_lv_2=0, req_task=0,
                show_open_eff=0, skill_point=0)

MAIN_TYPE, FURTHER_TYPE = 1, 3
# For each main skill, the protagonist level and the skill points of its levels 2 to 5.
RAISES = [((7, 2), (15, 6), (30, 14), (45, 28)), ((9, 3), (20, 9), (35, 18), (50, 34)),
          ((12, 5), (25, 12), (40, 24), (55, 42)), ((22, 10), (34, 20), (48, 34), (62, 54)),
          ((42, 22), (52, 34), (62, 48), (72, 68)), ((64, 40), (68, 52), (73, 66), (78, 83))]
# The skill tab opens at this level, with the first raise.
SKILL_TAB_LEVEL = 7
TOP_LEVEL = 99
MAIN_TASK = 1


def main_chain():
    """The main tasks in the order the player meets them."""
    tasks = {row["cfg_id"]: row for row in table("t_task_table")}
    task = tasks[1]
    while task:
        yield task
        task = next((tasks[each] for each in task["cfg_next"] if tasks[each]["cfg_type"] == MAIN_TASK), None)


def skill_goals():
    """Each skill goal of the chain, with the levels that the player surely has and has not yet when it comes (those of
    the level goals before and after it), and the main tasks passed by then."""
    chain, passed, goals, level = list(main_chain()), set(), [], SKILL_TAB_LEVEL
    for place, task in enumerate(chain):
        passed.add(task["cfg_id"])
        if task["cfg_action"] == "player_upgrade":
            level = max(level, task["cfg_object"])
        if task["cfg_action"] == "skill_upgrade":
            ahead = [later["cfg_object"] for later in chain[place:] if later["cfg_action"] == "player_upgrade"]
            goals.append((task["cfg_id"], level, min(ahead, default=TOP_LEVEL + 1) - 1, set(passed)))
    return goals


def raise_of(key):
    """The protagonist level and the points of a main skill's raise, by (skill, level)."""
    return RAISES[key[0] - 1][key[1] - 2]


def reserved_raises():
    """Each skill goal of the main chain keeps a raise of a main skill for itself, which waits for the task before the
    goal: a player who raised them all as soon as he could, as the one-key upgrade does, would else come to the goal
    with none to raise until a later level. Of the raises open at the level that the player surely has by then, the
    goal takes the latest to open that such a player still has the points for, whatever his level until the next level
    goal. By (skill, level) of the raise, the task it waits for: the task before the goal, whose id is one less, since
    the client counts a task finished once the main task's id is past it."""
    points = {row["level"]: row["skill_point"] for row in table("t_exp_template_table")}
    raises = [(number, level) for number in range(1, len(MAIN) + 1) for level in range(2, MAIN_LEVELS + 1)]
    reserved = {}
    for task, least, most, passed in skill_goals():
        def is_open(key, level):
            skill = MAIN[key[0] - 1]
            return skill.opens <= level and skill.task in (0, *passed) and raise_of(key)[0] <= level

        def left_at(level, kept):
            """The points of such a player at that level: every raise open to him taken, but those kept."""
            spent = sum(raise_of(key)[1] for key in raises if is_open(key, level) and key not in kept)
            return sum(points[each] for each in range(2, level + 1)) - spent

        # A raise that waits cannot come after a later level of its skill.
        fits = [key for key in raises if is_open(key, least) and key not in reserved and
                not any(number == key[0] and level > key[1] for number, level in reserved)]
        fits = [key for key in fits if all(left_at(level, {key}) >= raise_of(key)[1]
                                           for level in range(least, most + 1))]
        if fits:
            reserved[max(fits, key=lambda key: (raise_of(key)[0], -raise_of(key)[1]))] = task - 1
    return reserved


def step(career, number, level, kind, player_level):
    return dict(id=100 * template(career, number) + level, level=level, type=kind, req_career=career,
                req_level=player_level)


def main_steps(career, number, reserved):
    skill = MAIN[number - 1]
    if number > 1:
        yield step(career, number, 1, MAIN_TYPE, skill.opens) | dict(
            req_per_skill_1=template(career, number - 1), req_per_skill_lv_1=1, req_task=skill.task,
            show_open_eff=skill.announced)
    for level, (player_level, points) in zip(range(2, MAIN_LEVELS + 1), RAISES[number - 1]):
        task = reserved.get((number, level), 0)
        yield step(career, number, level, MAIN_TYPE, player_level) | dict(skill_point=points, req_task=task)


def rows():
    reserved = reserved_raises()
    for career in CAREERS:
        for number in range(1, len(MAIN) + 1):
            yield from main_steps(career, number, reserved)
        for number, (_, opens, levels) in further(career):
            for level in range(1, levels + 1):
                yield step(career, number, level, FURTHER_TYPE, opens + 5 * (level - 1)) | dict(skill_point=10 * level)
