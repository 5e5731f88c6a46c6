"""The roster: every hero table, the heroes' skills and their fragments are made from these lines."""

from collections import namedtuple

MAGIC, PHYSICAL, DEFENDER, SUPPORT = 0, 1, 2, 3
HUMAN, BEAST, WATER, TREE, ELF, DEMON, DRAGON, WILD = range(1, 9)
MALE, FEMALE = 1, 2

# Whom a secret art reaches: target rule and count. Each must suit what the skill's script animates.
REACH = {
    "front": ("col_1234", 1), "back": ("col_4321", 1), "middle": ("col_2134", 1), "weakest": ("hp_low_enemy", 1),
    "two": ("random_enemy", 2), "three": ("random_enemy", 3), "some": ("random_enemy", -4),
    "rank": ("col_limit_1234", 3), "rear": ("col_limit_4321", 3), "row": ("row_same", 4), "all": ("col_1234", 9),
    "cross": ("cross", 5), "self": ("self", 1), "ally": ("random_self", 1), "allies": ("random_self", 9),
    "others": ("other", 9), "hurt": ("hp_per_low", 3), "most_hurt": ("hp_per_low_dead", 1),
}

# `skills` is the first four digits of the hero's skill templates; `buff` and `talent` are keys of _buffs.py.
Hero = namedtuple("Hero",
                  "id name model race style sex skills attack_script art_name art_script reach buff talent star")

_BY_STAR = {
    1: [
        (601001, "ruz", 800000, HUMAN, PHYSICAL, MALE, 2001, 800000, "裂空斩", 800001, "front", "ward", "double"),
        (601002, "格雷", 800100, HUMAN, PHYSICAL, MALE, 2002, 800100, "天降炮火", 800101, "two", "burn", "aim"),
        (601003, "艾薇", 800200, HUMAN, SUPPORT, FEMALE, 2003, 800200, "星光祝福", 800201, "most_hurt", "heal", "mend"),
        (601005, "小李", 800300, HUMAN, DEFENDER, MALE, 2004, 800300, "旋风重击", 800301, "front", "guard", "thorns"),
        (602001, "狼人卫士", 820000, BEAST, DEFENDER, MALE, 2005, 820000, "撕裂", 820001, "front", "thorns", "rage"),
        (602002, "白狼巫医", 820200, BEAST, SUPPORT, MALE, 2006, 820200, "嗜血咒", 820201, "ally", "rally", "mend"),
        (602008, "狼人战士", 840000, BEAST, PHYSICAL, MALE, 2033, 841100, "连环爪", 841101, "front", "sunder", "leech"),
        (601007, "小鱼人", 800900, WATER, PHYSICAL, MALE, 2009, 800901, "泡泡连射", 800902, "some", "weaken", "dodge"),
    ],
    2: [
        (601004, "晓莉", 800400, HUMAN, PHYSICAL, FEMALE, 2012, 800400, "穿云箭", 800401, "back", "stun", "aim"),
        (601006, "霜语者", 800600, HUMAN, MAGIC, MALE, 2014, 800600, "冰封", 800601, "rank", "stun", "frost"),
        (601009, "可可公主", 801800, HUMAN, MAGIC, FEMALE, 2011, 801800, "糖果风暴", 801801, "middle", "silence", "lend"),
        (602003, "红狼", 820100, BEAST, PHYSICAL, MALE, 2013, 820100, "血影五连", 820101, "weakest", "leech", "harvest"),
        (602004, "兽王奥格", 820800, BEAST, DEFENDER, MALE, 2007, 820800, "雷霆一击", 820801, "front", "stun", "steady"),
        (602005, "暗月祭司", 821000, BEAST, SUPPORT, MALE, 2015, 821000, "先祖战歌", 821001, "allies", "rally", "bond"),
        (602009, "掷矛手", 840100, BEAST, PHYSICAL, MALE, 2016, 840100, "淬毒飞矛", 840101, "back", "poison", "hunt"),
        (603001, "小珊瑚", 800700, WATER, SUPPORT, FEMALE, 2008, 800700, "潮汐之愈", 800701, "hurt", "heal", "cleanse"),
        (603002, "海神龟", 800800, WATER, DEFENDER, MALE, 2018, 800800, "礁石冲撞", 800801, "front", "stone", "thorns"),
        (603003, "海洋先知", 801000, WATER, MAGIC, MALE, 2010, 801000, "怒涛", 801001, "row", "weaken", "dispel"),
        (603004, "珊瑚法师", 801100, WATER, SUPPORT, FEMALE, 2019, 801101, "甘霖", 801100, "allies", "rain", "mend"),
        (603006, "鲨齿", 801700, WATER, PHYSICAL, MALE, 2021, 801700, "破浪刺", 801701, "weakest", "sunder", "leech"),
        (603015, "艾斯", 840600, TREE, PHYSICAL, MALE, 2022, 840600, "荆棘飞刃", 840601, "back", "poison", "hunt"),
        (603016, "科多王", 600600, BEAST, DEFENDER, MALE, 2023, 840700, "战争践踏", 840701, "front", "guard", "rage"),
        (602010, "古树长老", 602010, TREE, DEFENDER, MALE, 2038, 6020110, "盘根", 6020111, "front", "stone", "regrow"),
        (602011, "橡木武士", 602011, TREE, PHYSICAL, MALE, 2024, 6020110, "乱枝", 6020111, "front", "sunder", "avenge"),
    ],
    3: [
        (601008, "炎术士", 800500, HUMAN, MAGIC, MALE, 2025, 800500, "烈焰风暴", 800501, "three", "burn", "blood"),
        (603005, "布仑", 820300, ELF, DEFENDER, MALE, 2020, 820300, "震地", 820301, "rank", "guard", "holy"),
        (603007, "伊噜娜", 820700, ELF, SUPPORT, FEMALE, 2026, 820700, "月华", 820701, "hurt", "heal", "revive"),
        (603008, "肖因", 820400, ELF, MAGIC, MALE, 2027, 820400, "贯日", 820401, "row", "burn", "surge"),
        (603009, "乔斯", 820500, ELF, PHYSICAL, MALE, 2028, 820500, "疾风突刺", 820501, "row", "sunder", "double"),
        (603010, "莎加", 820600, ELF, PHYSICAL, FEMALE, 2029, 820600, "三星连珠", 820601, "three", "drain", "aim"),
        (603011, "烈鬃", 821100, BEAST, SUPPORT, MALE, 2030, 821100, "狮王怒吼", 821101, "others", "inspire", "last"),
        (603012, "炎魔女", 821700, DEMON, MAGIC, FEMALE, 2017, 821700, "陨火", 821701, "all", "burn", "harvest"),
        (603013, "魅影", 821800, DEMON, MAGIC, FEMALE, 2031, 821800, "暗焰", 821801, "cross", "drain", "void"),
        (603014, "赤翼", 603014, DRAGON, MAGIC, MALE, 2032, 821400, "龙息", 821401, "all", "burn", "steady"),
        (603017, "深渊骑士", 900400, DEMON, PHYSICAL, MALE, 2034, 821500, "断罪", 821501, "weakest", "doom", "blood"),
        (603018, "虚空行者", 900500, DEMON, MAGIC, MALE, 2035, 821900, "湮灭", 821901, "back", "silence", "void"),
        (603019, "蛮牛督军", 900600, BEAST, DEFENDER, MALE, 2036, 840000, "横冲直撞", 840401, "three", "stun", "rage"),
        (603022, "美杜莎", 603022, WATER, MAGIC, FEMALE, 2037, 6030220, "石化凝视", 6030221, "rear", "stun", "frost"),
        (603023, "花灵", 603023, TREE, MAGIC, FEMALE, 2043, 6030230, "落英", 6030231, "rank", "poison", "regrow"),
        (603024, "藤语者", 603024, TREE, MAGIC, FEMALE, 2039, 6030240, "缠绕", 6030241, "middle", "silence", "bond"),
        (603025, "神树守卫", 603025, TREE, DEFENDER, MALE, 2040, 6030240, "年轮", 6030241, "front", "stone", "holy"),
        (603026, "巴布噜", 603026, TREE, PHYSICAL, MALE, 2041, 6030260, "孢子炮", 6030261, "back", "poison", "spite"),
        (604001, "波塞冬", 604001, WATER, MAGIC, MALE, 2042, 6040010, "海啸", 6040011, "rank", "weaken", "surge"),
        (604002, "咕噜库", 604002, TREE, MAGIC, MALE, 2044, 6040010, "沼泽之怒", 6040011, "three", "drain", "dodge"),
        (604003, "星岚", 604003, ELF, MAGIC, FEMALE, 2045, 6040010, "星落", 6040011, "three", "dispel", "revive"),
        (604004, "神秘人", 604004, DEMON, MAGIC, MALE, 2046, 6040040, "暗影冲击", 6040041, "weakest", "doom", "void"),
        (604005, "海龙女", 604005, DRAGON, MAGIC, FEMALE, 2047, 6040010, "龙卷潮", 6040011, "rear", "stun", "cleanse"),
    ],
    4: [
        (603020, "霜龙", 900300, DRAGON, MAGIC, MALE, 2048, 821600, "龙鳞", 821601, "self", "barrier", "frost"),
        (603021, "熔岩巨灵", 900700, DEMON, MAGIC, MALE, 2049, 820900, "火山爆发", 820901, "all", "burn", "spite"),
        (603027, "晨曦使者", 603027, ELF, SUPPORT, FEMALE, 2050, 800200, "晨光", 800702, "most_hurt", "heal", "revive"),
        (603028, "铁甲犀", 840800, BEAST, DEFENDER, MALE, 2051, 840800, "铁角冲锋", 840801, "front", "stun", "thorns"),
    ],
    5: [
        (605001, "神龙", 900000, DRAGON, MAGIC, MALE, 2052, 821200, "焚天", 821201, "all", "burn", "steady"),
        (605002, "黑神教主", 900200, DEMON, MAGIC, MALE, 2053, 821300, "永夜", 821301, "all", "weaken", "harvest"),
    ],
}

HEROES = [Hero(*line, star) for star, lines in _BY_STAR.items() for line in lines]
BY_ID = {hero.id: hero for hero in HEROES}

# The last two digits of a hero's skill templates. LEARNT is the order of the skill slots: one more for each quality.
ATTACK, ART, COMBINED, RACE_SKILL, FURY_SKILL, TALENT = range(1, 7)
LEARNT = [ATTACK, ART, RACE_SKILL, FURY_SKILL, TALENT]


def skill_id(hero, part, level=1):
    return (hero.skills * 100 + part) * 100 + level


def of_star(star):
    return [hero for hero in HEROES if hero.star == star]


def attack_type(hero):
    return 1 if hero.style in (PHYSICAL, DEFENDER) else 2


def portrait(hero):
    return f"head_{hero.model}"


# The fragment item of each hero that can be compounded.
FRAGMENTS = dict(zip((hero.id for hero in HEROES), [*range(322000, 322044), 322045]))


def first_art_stone(hero):
    """The level-1 secret-art stone of a hero; its nine higher levels follow."""
    return 600001 + 10 * sorted(BY_ID).index(hero.id)
