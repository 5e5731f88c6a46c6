"""What the skill rows of the protagonist, the heroes and the monsters share."""

from _buffs import BUFFS, buff_id
from _heroes import REACH

GAIN_FURY, FURY_EACH_ROUND = 110001, 110002
_PASSIVE_BADGE = 12

SKILL_DEFAULTS = dict(show_index=0, is_combine=0, icon_type=1, career=0, req_level=0, req_skill=[], type="active_skill",
                      cost_fury=0, cold_down_round=0, attack_type=1, target_count_limit=1, param_base=0,
                      gen_buff_id=[], estimate_calc=0, upgrade_des=[], upgrade_exp=0, upgrade_rate_des=[],
                      upgrade_exp_award=[])

_WHOM = {"front": "前排单个敌人", "back": "后排单个敌人", "middle": "中排单个敌人", "weakest": "生命最少的敌人",
         "two": "随机两个敌人", "three": "随机三个敌人", "some": "随机一至四个敌人", "rank": "最前一排敌人",
         "rear": "最后一排敌人", "row": "一条直线上的敌人", "all": "敌方全体", "cross": "十字范围内的敌人", "self": "自身",
         "ally": "随机一名队友", "allies": "我方全体", "others": "所有队友", "hurt": "伤势最重的三名队友",
         "most_hurt": "伤势最重的队友"}
_OWN_SIDE = {"self", "ally", "allies", "others", "hurt", "most_hurt"}


def marked(number):
    return f"#G{number}#n"


def buff_text(key, level):
    buff = BUFFS[key]
    return buff.text.format(marked(buff.strength(level)))


def buff_upgrade(key, level):
    """The line of the next-level panel for a buff."""
    buff = BUFFS[key]
    return [buff.name, buff.strength(level), buff.strength(level + 1)]


def identity(template, level, name, icon):
    return dict(id=100 * template + level, template_id=template, level=level, name=name, icon=icon)


def action(script, reach, attack_type, percent, gain, level, buff=None):
    """The columns of an active skill that deals `percent` at level 1 and `gain` more with each level."""
    rule, count = REACH[reach]
    now = percent + gain * (level - 1)
    row = dict(effect_script_id=str(script), attack_type=attack_type, target_choose_fun=rule, target_count=count,
               gen_buff_id=[buff_id(buff, level)] if buff else [])
    effects = [buff_text(buff, level)] if buff else []
    upgrades = [buff_upgrade(buff, level)] if buff else []
    if reach in _OWN_SIDE:
        return row | dict(param_percent=0, desc=f"使{_WHOM[reach]}{effects[0]}。", upgrade_des=upgrades)
    damage = f"对{_WHOM[reach]}造成{marked(now)}%的{'物理' if attack_type == 1 else '法术'}伤害"
    return row | dict(param_percent=now, desc="，".join([damage, *effects]) + "。",
                      upgrade_des=[["伤害", now, now + gain], *upgrades])


def earning_fury(row, *more_buffs):
    """Makes an action a normal attack."""
    return row | dict(gen_buff_id=[GAIN_FURY, *more_buffs], desc=row["desc"] + "获得6点怒气。")


def passive(key, level):
    """The columns of a passive skill that carries one buff."""
    rule = BUFFS[key].rule
    return dict(type="passive_skill", icon_type=_PASSIVE_BADGE, effect_script_id="", target_choose_fun=rule,
                target_count=9 if rule.startswith("col_") else 1, param_percent=0, gen_buff_id=[buff_id(key, level)],
                desc=buff_text(key, level) + "。", upgrade_des=[buff_upgrade(key, level)], estimate_calc=60 * level)
