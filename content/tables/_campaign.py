"""The chapters and stages of the campaign and of the hero alliance: stages, drops, combats and monsters follow."""

from collections import namedtuple

from _curves import linear

CAMPAIGN, ALLIANCE = 2, 3

# `levels` is the level that the first and the last stage are made for; `foes` and `bosses` are keys of _monsters.py
# or hero templates; a big stage ends with a boss, and the last one with the chapter's last boss.
Chapter = namedtuple("Chapter", "id name icon town position enter_level stage_ids levels background foes bosses names")


def _ten(first):
    return list(range(first, first + 10))


CHAPTERS = [
    Chapter(2002, "狼影初现", 2002, 710001, (322, 415), 1, [20001, 20101, 20102, 20103, 20106, 20107], (1, 6), 815001,
            ("wolf", "boar", 602008), (602008, 603016, 602004), "启程之梦 林间小路 进化之石 科多之王 神秘旅人 兽王之怒"),
    Chapter(2904, "迷雾森林", 2003, 710001, (198, 386), 3, _ten(29301), (7, 16), 815002,
            ("spider", "cultist", "wolf", "bat"), ("spider", "cultist", "wolf", 601002),
            "雾锁林口 猎人陷阱 教徒围攻 生命之泉 传送之门 蛛网小径 枯木营地 冰封法师 迷雾深处 火枪之约"),
    Chapter(2004, "公主与兽王", 2004, 710001, (398, 321), 3, _ten(20301), (17, 29), 815003,
            (602008, 601005, 602009, 602002), (602005, 602003, 601002, 602004),
            "边境告急 落难公主 兽族营地 红狼拦路 狼群夜袭 两军对峙 格雷的枪 荒原追踪 王帐之前 和平之誓"),
    Chapter(2005, "消失的文明", 2005, 710001, (246, 258), 30, _ten(20401), (30, 35), 815005,
            ("scorpion", "golem", "hound", 602002), ("golem", 603021, 601008, 605002),
            "火神石像 沙中村落 古城守卫 献祭之火 火神苏醒 流沙回廊 魔化国王 王陵甬道 失落祭坛 文明余烬"),
    Chapter(2905, "暗影双生", 2001, 710001, (337, 181), 36, _ten(29401), (36, 39), 815006,
            ("bat", "cultist", "hound", "spider"), (603012, "cultist", 603017, 603018),
            "黄昏山道 镜中之影 幽暗洞窟 魅影低语 断桥 影子军团 深渊骑士 黑曜石阶 双生之谜 虚空降临"),
    Chapter(2006, "海国奇遇", 2006, 710002, (793, 193), 40, _ten(20501), (40, 49), 815009,
            (601007, 603002, 603006, 603001), (603006, 603003, 603022, 604001),
            "初到海岸 神龟引路 珊瑚迷宫 先知预言 沉船湾 鱼人村落 蛇发女妖 暗流海沟 海皇卫队 海皇之怒"),
    Chapter(2007, "种族之争", 2007, 710002, (886, 286), 50, _ten(20601), (50, 59), 815017,
            (603015, 602011, 603008, 603010), (603005, 603026, 604002, 603009),
            "精灵边界 布仑的盾 月下营地 树族使者 林中伏击 焦土 沼泽之主 箭雨山谷 议和之路 最后的决斗"),
    Chapter(2008, "神树之心", 2008, 710002, (768, 348), 60, _ten(20701), (60, 66), 815032,
            (602011, 603024, "spider", 603023), (603024, 602002, 602003, 603025),
            "古林入口 藤蔓之墙 花灵之舞 雷之圣物 根须迷道 萤火湖畔 教徒的阴谋 树冠之路 四件圣物 神树祭坛"),
    Chapter(2009, "背叛之夜", 2009, 710002, (898, 418), 70, _ten(20801), (70, 79), 815038,
            ("hound", "cultist", 603012, "golem"), (602010, 603025, 601008, 604004),
            "长老的考验 树人之围 月蚀 圣物合一 追击 燃烧的森林 火焰之心 地狱犬群 真相 面具之下"),
    Chapter(2010, "巨龙之巅", 2013, 710003, (690, 568), 80, _ten(20901), (80, 89), 815033,
            ("whelp", "golem", 603028, "bat"), (603019, 604005, 603014, 603020),
            "雪山脚下 寒风隘口 幼龙巢穴 海龙之女 冰晶洞窟 云中栈道 赤翼之焰 龙骨荒原 登顶之路 霜龙王座"),
    Chapter(2011, "星岚归来", 2010, 710003, (424, 584), 90, _ten(21001), (90, 99), 815034,
            ("cultist", 603013, 603017, "hound"), (603018, 603021, 605001, 605002),
            "永夜之门 黑神大殿 虚空回廊 熔岩之心 众星陨落 旧日幻影 神龙的试炼 最后的营火 破晓之前 星岚归来"),
]

# Chapter, town, the campaign chapter that opens it, and its stages: hero, level, chapter to clear with three stars.
ALLIANCES = [
    (8001, 710001, None, [(601005, 28, 2904), (602001, 32, 2004), (601007, 36, 2005)]),
    (8002, 710002, 2905, [(601006, 40, 2905), (602004, 50, 2006), (603003, 60, 2007), (603005, 70, 2008)]),
    (8003, 710003, 2009, [(603022, 80, 2009), (604001, 90, 2010)]),
]

# The stages whose scenes are written around a second fight.
TWO_FIGHTS = {20102, 20107, 29303, 29305}

# `number` counts every stage from 1 and `place` those of a chapter; `boss` is None in a small stage.
Stage = namedtuple("Stage", "id number type name chapter place level boss previous")


def _campaign_stages():
    for chapter in CHAPTERS:
        count = len(chapter.stage_ids)
        big = (1, 4, 6) if count == 6 else (1, 4, 7, 10)
        bosses = dict(zip(big, chapter.bosses))
        for place, (stage_id, name) in enumerate(zip(chapter.stage_ids, chapter.names.split()), 1):
            level = round(linear({1: chapter.levels[0], count: chapter.levels[1]}, place))
            yield stage_id, CAMPAIGN, name, chapter, place, level, bosses.get(place)


def _alliance_stages():
    by_id = {chapter.id: chapter for chapter in CHAPTERS}
    trials = [trial for *_, stages in ALLIANCES for trial in stages]
    for place, (hero, level, chapter) in enumerate(trials, 1):
        yield 30000 + place, ALLIANCE, "", by_id[chapter], place, level, hero


def _numbered(lines, first):
    previous = None
    for number, (stage_id, *rest) in enumerate(lines, first):
        yield Stage(stage_id, number, *rest, previous)
        previous = stage_id


STAGES = list(_numbered(_campaign_stages(), 1))
STAGES += _numbered(_alliance_stages(), len(STAGES) + 1)


def combat_ids(stage):
    """The combat of each of the stage's fights."""
    return [stage.id, 100000 + stage.id] if stage.id in TWO_FIGHTS else [stage.id]


def star_drop(stage, stars):
    return 930000 + 10 * stage.number + stars


def pass_drop(stage):
    return 935100 + stage.number


def chapter_awards(index):
    """Stars and drop of each star award of the chapter with this index, from 1."""
    return [[stars, 938997 + 3 * index + step] for step, stars in enumerate((6, 9) if index == 1 else (6, 9, 12), 1)]


# The places in a chapter whose stage has a chest, with the chest's position; then each chest's drop by stage.
CHEST_POSITIONS = {2: [259, 121], 8: [790, 410]}
CHESTS = {stage.id: drop for drop, stage in enumerate(
    (stage for stage in STAGES if stage.type == CAMPAIGN and stage.place in CHEST_POSITIONS), 940001)}


def gold(stage):
    return 6 + 4 * stage.number if stage.number <= 9 else stage.level ** 2


def potion(level):
    return 302001 if level < 20 else 302002 if level < 40 else 302003 if level < 60 else 302004


def evolution_stone(level):
    return 317001 + min(max(level - 20, 0) // 20, 3)


# Every campaign win brings hunter medals, which the stage's panel lists with what else it may give.
MEDAL, MEDALS_A_WIN = 303006, 3
# And one evolution stone, whose count the panel shows as well: a stone without a number reads as an unknown amount.
STONES_A_WIN = 1
