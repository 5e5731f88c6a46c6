from tables import table

BOSS_HEADS = {11: 821400, 12: 821500, 13: 821600, 14: 821700, 15: 821800, 16: 821900, 17: 821300}


def rows():
    names = {monster["cfg_monster_id"]: monster["cfg_name"] for monster in table("t_monster_template_table")}
    for monster in (1, 2, 3, *BOSS_HEADS):
        yield dict(stage=2 if monster in BOSS_HEADS else 1, npc_id=monster, monster_desc=names[monster],
                   reward_id=20000 + monster, monster_head_icon=f"head_{BOSS_HEADS.get(monster, 820000)}")
