"""The rewards of the arena, the tower, the activities, the guild, the gifts and the tasks."""

from _campaign import evolution_stone, potion
from _drops import drop
from tables import table

GOLD, CRYSTAL, EXP, CONTRIBUTION, SOUL, ANY_FRAGMENT, ESSENCE, GEM = 1, 3, 4, 13, 16, 21, 302999, 400001


def bundle(drop_id, worth, level):
    """Everyday goods that suit a player of this level; `worth` counts from 1."""
    return drop(drop_id, [(CRYSTAL, 20 * worth), (GOLD, 5000 * worth), (evolution_stone(level), 2 * worth)])


def contests():
    for tier in table("t_arena_table")[1:]:
        yield drop(tier["drop_id"], [(CRYSTAL, 20 * tier["id"]), (ESSENCE, 25 * tier["id"])])
    for drop_id in sorted({row["drop"] for row in table("t_arena_score_table")}):
        yield drop(drop_id, [(ESSENCE, drop_id % 100)])
    yield drop(3002, [(SOUL, 200), (GOLD, 3000), (302002, 3)])
    for worth, drop_id in enumerate((950001, 950002, 950003), 1):
        yield bundle(drop_id, worth, 1)
    for drop_id, worth in ((1901, 10), (1902, 7), (1903, 4), (1904, 2)):
        yield drop(drop_id, [(GOLD, 20000 * worth), (302005, worth), (ANY_FRAGMENT, worth)])
    for day in table("t_open_service_table"):
        for (_, _, drop_id), worth in zip(day["award"], (25, 15, 8, 3)):
            yield bundle(drop_id, worth, 10 * day["day"])


def daily_activities():
    for trial in table("t_race_trial_table"):
        level = trial["open_lvl"]
        emblem = 316001 if level < 55 else (316010 if level < 75 else 316020) + trial["type"]
        contents = ([(emblem, 2), (GOLD, 100 * level)], [(emblem, 1)], [(ANY_FRAGMENT, 1), (potion(level), 2)])
        for (_, drop_id), goods in zip(trial["client_reward"], contents):
            yield drop(drop_id, goods)
    for bay in table("t_treasure_template_table"):
        level, is_goblin = bay["open_lvl"], bay["id"] <= 10
        for shares, (_, drop_id) in enumerate(bay["client_reward"], 5):
            yield drop(drop_id, [(GOLD, 50 * level * shares) if is_goblin else (302003, level * shares // 30)])
    for boss in table("t_dungeon_table"):
        level = boss["boss_lv"]
        yield drop(boss["client_drop_id"], [(GOLD, 200 * level), (302007, level), (ANY_FRAGMENT, boss["level"])])


def guild():
    for boss in table("t_guild_team_dup_table"):
        level = boss["boss_lv"]
        yield drop(boss["client_drop_id"], [(CONTRIBUTION, 2 * level), (GOLD, 300 * level), (GEM + level // 30, 1)])
    for monster in table("t_guild_boss_table"):
        worth = monster["npc_id"]
        yield drop(monster["reward_id"], [(CONTRIBUTION, 10 * worth), (GOLD, 2000 * worth)])
    for floor in table("t_guild_trial_table"):
        level = floor["level"]
        yield drop(floor["base_drop"], [(CONTRIBUTION, 10 + 2 * level), (GOLD, 1000 * level)])
        yield drop(floor["extra_drop"], [(CRYSTAL, 10 + 2 * level), (GEM + level // 5, 1)])


def progress():
    for gift in table("t_lv_gift_table"):
        yield bundle(gift["item_id"], gift["prime_price"] // 40 or gift["lv"] // 5, gift["lv"])
    for target in table("t_target_table")[1:]:
        yield bundle(target["drop_id"], target["id"], target["finish_lvl"])
    for task in table("t_task_risk_table"):
        stars = task["cfg_recommend_star"]
        if task["cfg_type"] == 3:
            yield drop(task["cfg_award"], [(EXP, 100 * stars), (CRYSTAL, 2 * stars)])
        else:
            yield drop(task["cfg_award"], [(CRYSTAL, 10 * stars), (GOLD, 2000 * stars)])


def rows():
    for group in (contests, daily_activities, guild, progress):
        yield from group()
