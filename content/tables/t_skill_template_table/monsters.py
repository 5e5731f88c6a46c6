"""The skills that only monsters have; a skill's level digits tell the variants of its template apart."""

from _skills import SKILL_DEFAULTS, action, earning_fury, identity

DEFAULTS = SKILL_DEFAULTS | dict(estimate_calc="0")

PHYSICAL, MAGIC = 1, 2
SPECIAL_FURY = 12

# Id, name, script and attack type.
ATTACKS = [(30000001, "挥砍", 800000, PHYSICAL), (30000101, "撞击", 800002, PHYSICAL), (30000102, "撕咬", 800003, PHYSICAL),
           (30000103, "蛰刺", 800004, PHYSICAL), (30000104, "扑咬", 800005, PHYSICAL), (30000105, "冲撞", 800006, PHYSICAL),
           (30000201, "重锤", 800007, PHYSICAL), (30000301, "俯冲", 840400, PHYSICAL), (30000401, "暗影箭", 820200, MAGIC),
           (50000901, "吐息", 821202, MAGIC)]
# Id, name, script, reach, attack type, damage and buff.
SPECIALS = [(30001001, "火雨", 800502, "all", MAGIC, 60, None), (30001101, "龙光", 800503, "three", MAGIC, 95, None),
            (30001201, "连环俯冲", 840401, "three", PHYSICAL, 90, None),
            (30001301, "毒针", 840102, "two", PHYSICAL, 100, "poison"),
            (30001401, "地震", 900000, "all", PHYSICAL, 60, None), (30001501, "黑暗祷言", 820202, "allies", MAGIC, 0, "rain"),
            (30001601, "灭世之焰", 820902, "all", MAGIC, 90, "burn"), (30001701, "烈焰吐息", 821402, "all", MAGIC, 80, None),
            (30001801, "星坠", 800900, "three", MAGIC, 100, None)]
# Id, name, script and summoning buff.
SUMMONS = [(30002001, "狼嚎", 840001, 210001), (30002101, "地狱之门", 900001, 210002), (30002201, "呼唤卫兵", 821601, 210003)]


def named(skill_id, name):
    return identity(skill_id // 100, skill_id % 100, name, "skill_attack1") | dict(upgrade_des=[])


def rows():
    for skill_id, name, script, kind in ATTACKS:
        yield earning_fury(action(script, "front", kind, 100, 0, 1)) | named(skill_id, name)
    for skill_id, name, script, reach, kind, percent, buff in SPECIALS:
        yield action(script, reach, kind, percent, 0, 1, buff) | named(skill_id, name) | dict(cost_fury=SPECIAL_FURY)
    for skill_id, name, script, buff in SUMMONS:
        yield named(skill_id, name) | dict(desc="召唤一名帮手。", effect_script_id=str(script), target_choose_fun="self",
                                           target_count=1, param_percent=0, gen_buff_id=[buff], cost_fury=SPECIAL_FURY,
                                           cold_down_round=6)
