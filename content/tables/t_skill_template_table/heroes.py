"""Every hero's five skills, and the combined skills, at ten levels."""

from _buffs import BUFFS, LEVELS
from _heroes import ART, ATTACK, COMBINED, FURY_SKILL, HEROES, LEARNT, RACE_SKILL, TALENT, attack_type
from _skills import GAIN_FURY, SKILL_DEFAULTS, action, earning_fury, identity, passive

DEFAULTS = SKILL_DEFAULTS

ART_BADGE, RACE_BADGE = 8, 9
ART_FURY = 12
# A secret art's damage at level 1: the wider its reach, the less to each.
ART_PERCENT = dict(front=200, back=190, middle=190, weakest=180, two=125, three=100, some=110, rank=110, rear=110,
                   row=125, cross=95, all=70)
COMBINED_NAMES = {601001: "星光裂空斩", 602008: "旋风连环爪", 601006: "冰晶箭雨", 603001: "珊瑚之歌", 603003: "龟灵怒涛",
                  602010: "先祖之根", 603023: "花藤之舞", 602004: "暗影雷霆", 603005: "月华震地", 603012: "暗焰陨火"}


def secret_art(hero, level, power=1):
    percent = round(power * ART_PERCENT.get(hero.reach, 0))
    row = action(hero.art_script, hero.reach, attack_type(hero), percent, percent // 16, level, hero.buff)
    attack = "patk" if attack_type(hero) == 1 else "matk"
    return row | dict(cost_fury=ART_FURY, icon_type=ART_BADGE, estimate_calc=f"{attack}*{(10 + 2 * level) / 100}")


def combined_skill(hero, level):
    row = secret_art(hero, level, 1.4)
    return row | dict(is_combine=1, gen_buff_id=row["gen_buff_id"] + [GAIN_FURY], desc=row["desc"] + "返还6点怒气。")


def skills(hero, level):
    """The part, name, icon and columns of each skill."""
    kind = attack_type(hero)
    attack = earning_fury(action(hero.attack_script, "front", kind, 100, 5, level))
    yield ATTACK, "普通攻击", f"attack{kind}", attack | dict(estimate_calc=30 * level)
    yield ART, hero.art_name, hero.id, secret_art(hero, level)
    if hero.id in COMBINED_NAMES:
        yield COMBINED, COMBINED_NAMES[hero.id], hero.id, combined_skill(hero, level)
    yield RACE_SKILL, BUFFS[hero.race].name, f"race{hero.race}", passive(hero.race, level) | dict(icon_type=RACE_BADGE)
    yield FURY_SKILL, BUFFS["fury"].name, "fury", passive("fury", level)
    yield TALENT, BUFFS[hero.talent].name, hero.talent, passive(hero.talent, level)


def learning(level):
    """The progress bar of a level, with a milestone of life halfway and at its end."""
    full = 40 * level
    gain = 10 * level
    before = 10 * level * (level - 1)
    return dict(upgrade_exp=full, upgrade_rate_des=[[0, "较低概率"], [full // 2, "较高概率"], [full, "极大概率"]],
                upgrade_exp_award=[[full * n // 2, [["hp", before + n * gain, gain]]] for n in (1, 2)])


def rows():
    for hero in HEROES:
        made = []
        for level in LEVELS:
            for part, name, icon, columns in skills(hero, level):
                slot = LEARNT.index(ART if part == COMBINED else part) + 1
                made.append(columns | identity(100 * hero.skills + part, level, name, f"skill_{icon}")
                            | learning(level) | dict(show_index=slot))
        yield from sorted(made, key=lambda row: row["id"])
