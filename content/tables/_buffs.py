"""The buffs that grow with the level of the skill that carries them."""

from dataclasses import dataclass

LEVELS = range(1, 11)

ON_ATTACK, ON_MANY_TARGETS, ON_LOW_HP = "begin_fight_rate", "begin_fight_count", "begin_fight_hp"
ON_HIT, ON_ENTER, ON_DEATH, ON_ROUND = "be_attack_rate", "enter_scene", "on_die", "change_round"
OWNER, TARGET = "fighter", "be_attacker"
WHOLE_BATTLE = 999

# Stand for the buff's strength in a value list: as it is, as a fraction, and as a negative fraction.
POINTS, SHARE, LOSS = object(), object(), object()


@dataclass
class Buff:
    name: str
    text: str  # for the skill's description, with {} for the strength
    first: float  # the strength at level 1, and its gain for each level
    gain: float
    kind: str
    value: object = ()  # a value without the strength makes the strength the buff's chance, in percent
    target: str = OWNER
    rounds: int = 1
    effect: str = ""
    trigger: str = ON_ATTACK
    condition: float = 10000
    harmful: bool = False
    rule: str = ""  # the target rule that a passive skill needs for this buff

    def strength(self, level):
        return round(self.first + self.gain * (level - 1))

    def is_chance(self):
        return not any(entry in (POINTS, SHARE, LOSS) for entry in self.value)

    def value_at(self, level):
        if isinstance(self.value, str):
            return self.value
        strength = self.strength(level)
        meanings = {POINTS: strength, SHARE: strength / 100, LOSS: -strength / 100}
        return [meanings.get(entry, entry) for entry in self.value]

    def condition_at(self, level):
        return 100 * self.strength(level) if self.is_chance() else self.condition


def _change(attribute, amount, times=1):
    """The value that changes an attribute by a share of itself."""
    return ("%", attribute, attribute, amount, times)


def _harm(name, text, first, gain, kind, value=(), rounds=2, effect="", **rest):
    return Buff(name, text, first, gain, kind, value, TARGET, rounds, effect, harmful=True, **rest)


def _race_skill(name, against, race):
    return Buff(name, f"对{against}造成的伤害提高{{}}%", 10, 2, "race_damage", (race, "v", POINTS, 1))


# The position of a line is part of the buff's id: add new ones at the end.
BUFFS = {
    "ward": Buff("剑气护体", "获得相当于物攻{}%的护盾", 30, 4, "shield", ("patk", SHARE), OWNER, 4, "addblueshield"),
    "guard": Buff("坚守", "自身物防提高{}%，持续2回合", 20, 2, "attr", _change("pdef", SHARE), OWNER, 2, "adddef"),
    "stone": Buff("岩盾", "获得相当于生命{}%的护盾", 10, 1, "shield", ("%", SHARE), OWNER, 3, "addstoneshield"),
    "barrier": Buff("龙鳞", "获得相当于法攻{}%的护盾", 120, 10, "shield", ("matk", SHARE), OWNER, 4, "addorangeshield"),
    "heal": Buff("治疗", "恢复相当于法攻{}%的生命", 70, 6, "attr", ("%%", "matk", "curHp", SHARE, 1), TARGET),
    "rain": Buff("甘霖", "恢复相当于法攻{}%的生命", 40, 4, "attr", ("%%", "matk", "curHp", SHARE, 1), TARGET),
    "rally": Buff("战意", "提高相当于自身法攻{}%的物攻，持续2回合", 25, 2, "attr", ("%%", "matk", "patk", SHARE, 1),
                  TARGET, 2, "addatk"),
    "inspire": Buff("鼓舞", "增加{}点怒气", 3, 0.6, "attr", ("v", "curFury", "curFury", POINTS, 1), TARGET, 1, "addfury"),
    "burn": _harm("灼烧", "使目标每回合损失其生命的{}%，持续2回合", 2, 0.6, "attr", ("%", "maxHp", "curHp", LOSS), 2, "fire"),
    "poison": _harm("中毒", "使目标每回合损失其生命的{}%，持续3回合", 3, 0.6, "attr", ("%", "maxHp", "curHp", LOSS), 3, "poison"),
    "sunder": _harm("破甲", "使目标物防降低{}%，持续2回合", 12, 2, "attr", _change("pdef", LOSS), effect="decdef"),
    "weaken": _harm("虚弱", "使目标物攻降低{}%，持续2回合", 8, 1, "attr", _change("patk", LOSS), effect="decatk"),
    "drain": _harm("泄气", "有{}%几率使目标损失4点怒气", 40, 5, "attr", ("v", "curFury", "curFury", -4, 1), 1, "decfury"),
    "stun": _harm("眩晕", "有{}%几率使目标眩晕", 18, 2, "dizz", effect="dizz"),
    "frost": _harm("寒霜", "攻击时有{}%几率使目标眩晕", 8, 1, "dizz", effect="dizz"),
    "silence": _harm("沉默", "有{}%几率使目标沉默2回合", 35, 4, "slience", effect="decfury"),
    "doom": _harm("死兆", "有{}%几率直接击杀目标", 1, 0.6, "die", rounds=1),
    "dispel": _harm("驱散", "有{}%几率驱散目标的增益效果", 40, 6, "disperse", rounds=1),
    "spite": _harm("遗恨", "阵亡时使敌方全体损失其生命的{}%", 6, 1, "attr", ("%", "maxHp", "curHp", LOSS, 1), 1,
                   trigger=ON_DEATH, rule="col_1234"),
    "double": Buff("连击", "攻击时有{}%几率造成双倍伤害", 10, 1, "multiple"),
    "aim": Buff("精准", "攻击时有{}%几率必定暴击", 20, 3, "crit"),
    "leech": Buff("吸血", "将造成伤害的{}%转化为生命", 25, 3, "suck_blood", (SHARE,)),
    "blood": Buff("血祭", "每次命中消耗50点生命，额外造成{}点伤害", 120, 40, "sacrifice", (50, POINTS)),
    "thorns": Buff("荆棘", "出手后反弹所受伤害的{}%", 12, 2, "opp_hurt", (0, "%", SHARE, 0), OWNER, 2, "opphurt"),
    "dodge": Buff("滑溜", "有{}%几率免疫物理伤害", 10, 1, "unbeatable", (1, POINTS, 0), trigger=ON_ROUND),
    "holy": Buff("圣盾", "受击时有{}%几率在本回合免疫伤害", 6, 1, "shield_god", (), TARGET, 1, "addthundershield", ON_HIT),
    "void": Buff("虚无", "出手时有{}%几率虚化：免疫物理伤害，但法术伤害加倍", 20, 3, "nothing", effect="nothing"),
    "steady": Buff("不屈", "每回合有{}%几率免疫眩晕", 55, 5, "dizz_lmm", trigger=ON_ROUND),
    "cleanse": Buff("净化", "每回合有{}%几率清除自身的负面效果", 40, 6, "clean", trigger=ON_ROUND),
    "regrow": Buff("再生", "每回合恢复{}%的生命", 3, 0.6, "attr", ("%", "maxHp", "curHp", SHARE, 1), trigger=ON_ROUND),
    "mend": Buff("回春", "出手时为伤势最重的队友恢复法攻{}%的生命", 12, 2, "attr", ("%%", "matk", "curHp", SHARE, 1), TARGET,
                 rule="hp_per_low"),
    "revive": Buff("复苏", "出手时有{}%几率在下回合复活一名队友，无人阵亡则改为治疗", 20, 3, "relive", (0.8, 0.3)),
    "bond": Buff("灵魂链接", "出手时有{}%几率与两名队友分摊伤害", 30, 4, "link", "hp_per_low|3|1", effect="adddef"),
    "lend": Buff("助威", "每回合有{}%几率让主角的攻击附带眩晕", 40, 6, "transform", (200101,), trigger=ON_ROUND),
    "rage": Buff("狂怒", "每损失10%以上的生命，物攻提高{}点", 40, 20, "angry", ("%", 10, "patk", "v", POINTS), trigger=ON_ROUND),
    "hunt": Buff("猎手", "每次命中野兽，物攻提高{}点", 30, 15, "restraint", (8, "patk", "v", POINTS)),
    "harvest": Buff("收魂", "每有敌人阵亡，伤害提高{}%", 6, 1, "collect_soul", ("v", "damageInc", "damageInc", POINTS, 5),
                    OWNER, WHOLE_BATTLE, trigger=ON_ENTER, rule="self"),
    "avenge": Buff("复仇", "每有队友阵亡，物攻提高{}%", 10, 2, "death_angry", _change("patk", SHARE, 4), OWNER,
                   WHOLE_BATTLE, "addatk", ON_ENTER, rule="self"),
    "surge": Buff("奔涌", "同时攻击两个以上目标时，伤害提高{}%", 12, 2, "attr", ("v", "damageInc", "damageInc", POINTS, 1, 0),
                  trigger=ON_MANY_TARGETS, condition=10000.02),
    "last": Buff("背水", "生命低于一半时，出手获得生命{}%的护盾", 10, 1, "shield", ("%", SHARE), OWNER, 2, "addbloodshield",
                 ON_LOW_HP, 0.5),
    "fury": Buff("怒意", "出手时有{}%几率额外获得3点怒气", 30, 5, "attr", ("v", "curFury", "curFury", 3, 1), effect="addfury"),
    # The race skills, by the race of their owner.
    1: _race_skill("人族谋略", "精灵", 5),
    2: _race_skill("兽族血性", "人族", 1),
    3: _race_skill("水族潮涌", "兽族", 2),
    4: _race_skill("树族根基", "水族", 3),
    5: _race_skill("精灵鹰眼", "树族", 4),
    6: _race_skill("恶魔契约", "龙族", 7),
    7: _race_skill("龙族威压", "恶魔", 6),
}


def family(key):
    return 3001 + list(BUFFS).index(key)


def buff_id(key, level):
    return 100 * family(key) + level
