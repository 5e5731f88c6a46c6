"""One row for each hero of the roster."""

from _heroes import DEFENDER, FRAGMENTS, HEROES, MAGIC, PHYSICAL, SUPPORT, attack_type, portrait

DEFAULTS = dict(reputation=0, bg_id="0")

ROLES = {MAGIC: (3, "法术输出\n擅长远程打击"), PHYSICAL: (2, "物理输出\n擅长击破强敌"),
         DEFENDER: (1, "前排防御\n为队友承受伤害"), SUPPORT: (3, "团队辅助\n治疗并强化队友")}
RECOMMENDED = {601005, 603003, 603006, 603004, 603014, 603010, 603008, 603017}


def rows():
    for hero in HEROES:
        career, description = ROLES[hero.style]
        sources = ["英雄召唤{22}"] + (["碎片合成{33}"] if hero.id in FRAGMENTS else [])
        yield dict(id=hero.id, name=hero.name, career=career, sex=hero.sex, portrait=portrait(hero),
                   model=str(hero.model), star=hero.star, style=hero.style, attack_type=attack_type(hero),
                   description=description, race=hero.race, recommend=int(hero.id in RECOMMENDED), to_systems=sources)
