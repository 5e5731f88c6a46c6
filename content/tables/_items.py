"""The catalogue of items: one entry gives an item its template row and its props row."""

from dataclasses import dataclass

from _equipment import FASHIONS, PLACES, RING, SUITS, piece_id
from _gifts import GIFTS
from _heroes import BY_ID, FRAGMENTS
from _stones import ART_STONE, FAMILIES, GEM, MOON_STONE, effect_text, levels
from tables import table

EQUIPMENT, PROP = 1, 3
MATERIAL, EXP_ITEM, LUCKY_STONE, FRAGMENT, ELEMENT, GIFT_PACK, CURRENCY, RESOURCE = 1, 2, 12, 22, 27, 71, 80, 82

# Where an item is got: the source text with its link, and the feature that the get button opens.
NOWHERE = ("0", 0)
CAMPAIGN = ("关卡掉落{7}", 401)
CAMPAIGN_SHOP = ("关卡掉落{7}\n关卡商店{20}", 4011)
ABYSS = ("黑暗深渊{6}", 0)
CRUSADE = ("燃烧征途商店{21}", 4021)
ACTIVITIES = ("日常活动{4}", 0)
ALTAR = ("英雄召唤{22}", 208)
DISMISSAL = ("解雇英雄{41}", 0)
FRIENDSHIP_SHOP = ("好人商店{17}", 4031)
GUILD = ("公会{35}", 0)
GUILD_SHOP = ("公会商店{42}", 5000)
ARENA = ("竞技场{14}", 0)
GARDEN = ("苹果园{13}", 0)
MALL = ("商城{2}", 0)
RECHARGE = ("充值{19}", 0)

# The features that using an item opens.
HERO_LIST, STRENGTHEN, UPGRADE, INLAY, WEAR, FASHION, SUMMON, EXCHANGE, TOTEM = (
    101, 3001, 3002, 3003, 3004, 3005, 208, 2082, 6100)


@dataclass
class Item:
    id: int
    name: str
    quality: int
    description: str
    origin: tuple = NOWHERE
    opens: int = 0
    category: int = PROP
    kind: int = MATERIAL
    icon: int = 0  # 0: a picture of its own
    price: int = 100  # 0: not for sale
    need_level: int = 1
    level: int = 1
    sex: int = 0
    marriage: int = 0
    use_value: object = 0
    use_need: object = 0


def currencies():
    lines = [
        (1, "金币", 2, CURRENCY, "大陆通用的货币，强化与培养都少不了它。", CAMPAIGN),
        (2, "水晶", 5, CURRENCY, "充值获得的珍贵货币。", RECHARGE),
        (3, "绑定水晶", 4, CURRENCY, "可以代替水晶购买大部分商品。", ACTIVITIES),
        (4, "经验", 2, RESOURCE, "积累经验可以提升主角等级。", CAMPAIGN),
        (6, "竞技积分", 4, RESOURCE, "在竞技场中获胜的证明。", ARENA),
        (7, "体力", 2, RESOURCE, "冒险者的精力，随时间恢复。", NOWHERE),
        (8, "荣誉", 4, RESOURCE, "冒险者在大陆上的名望。", ARENA),
        (9, "技能点", 4, RESOURCE, "用于提升主角技能，升级与进化时获得。", NOWHERE),
        (10, "战功", 4, RESOURCE, "在战场上立下的功勋。", ACTIVITIES),
        (11, "公会资金", 2, RESOURCE, "公会发展所需的资金。", GUILD),
        (12, "公会经验", 2, RESOURCE, "成员捐献、打工和参加公会活动都能增加公会经验。", GUILD),
        (13, "公会贡献", 4, CURRENCY, "可在公会商店兑换宝石。", GUILD),
        (15, "远征币", 4, CURRENCY, "远征归来的纪念币。", ACTIVITIES),
        (16, "魂力", 4, RESOURCE, "用于提升英雄技能。", DISMISSAL),
        *((17 + index, name, 4, CURRENCY, "燃烧征途的战利品，可在燃烧商店兑换装备与材料。", ("燃烧征途", 402))
          for index, name in enumerate(("暗影之沙", "极寒之沙", "凋零之沙", "混乱之沙"))),
        (21, "万能碎片", 4, RESOURCE, "合成英雄时可代替部分碎片，也用于英雄升星。", ACTIVITIES),
        (22, "好人点", 4, CURRENCY, "帮助其他冒险者获得，可在好人商店使用。", ABYSS),
        (23, "幸运点", 4, CURRENCY, "召唤英雄时获得，可在祭坛商店使用。", ALTAR),
        (24, "金苹果", 4, CURRENCY, "苹果园的收成，可在苹果园商店使用。", GARDEN),
        (31, "交易金币", 2, CURRENCY, "可用于祭坛召唤的金币。", ACTIVITIES),
    ]
    for template_id, name, quality, kind, description, origin in lines:
        yield Item(template_id, name, quality, description, origin, kind=kind, price=0)


def equipment():
    for suit in SUITS:
        for place, piece in PLACES.items():
            yield Item(piece_id(place, suit.tier), suit.name + piece, suit.qualities[0],
                       f"{suit.name}套装的{piece}，集齐多件可激活套装属性。", CRUSADE, WEAR, EQUIPMENT, place,
                       price=round(1000 * suit.strength), need_level=suit.level, level=suit.level)
    for fashion in FASHIONS:
        ring = fashion.kind == RING
        yield Item(fashion.id, fashion.name, 5, "见证两人誓言的戒指。" if ring else "穿上后可以改变主角的外形。",
                   NOWHERE if ring else MALL, FASHION, EQUIPMENT, fashion.kind, price=0, sex=fashion.sex,
                   marriage=2 if ring else 0)


def equipment_materials():
    for step, suit in enumerate(SUITS[1:5]):
        for place, piece in PLACES.items():
            yield Item(301000 + 10 * step + place, f"{suit.name}{piece}卷轴", min(3 + step, 5),
                       f"将装备升阶为{suit.name}{piece}所需的卷轴。", CRUSADE, UPGRADE, icon=301000 + place, price=500)
        yield Item(321101 + step, f"{suit.name}矿石", 2 + step, "装备升阶与神铸的材料。", CRUSADE, UPGRADE)
    for step, suit in enumerate(SUITS[1:4]):
        yield Item(321001 + step, f"{suit.name}粉尘", 2 + step, f"神铸{suit.name}装备的材料。", ABYSS, UPGRADE,
                   icon=321001)
        yield Item(321201 + step, f"{suit.name}火种", 3 + step, f"神铸{suit.name}装备的核心。", ABYSS, UPGRADE,
                   icon=321201)
    for level, grade in enumerate(("初级", "中级", "高级"), 1):
        yield Item(305000 + level, grade + "幸运石", 1 + level, "据说能给铁匠带来好运。", MALL, STRENGTHEN,
                   kind=LUCKY_STONE, icon=305001, level=level, use_value=500 * level)
    yield Item(304001, "宝石精炼石", 4, "精炼宝石的材料。", GUILD_SHOP, INLAY)
    yield Item(318001, "符文精炼石", 4, "精炼符文的材料。", ACTIVITIES)


def hero_materials():
    potions = [(302001, "微型经验药水", 1, 10), (302002, "小型经验药水", 2, 50), (302003, "中型经验药水", 3, 200),
               (302004, "大型经验药水", 4, 1000), (302005, "巨型经验药水", 5, 5000), (302007, "经验露珠", 2, 30),
               (302009, "经验精华", 3, 500)]
    for template_id, name, quality, exp in potions:
        yield Item(template_id, name, quality, f"使用后英雄获得{exp}点经验。", CAMPAIGN, HERO_LIST, kind=EXP_ITEM,
                   price=exp, use_value=exp, use_need=[1, exp])
    yield Item(302999, "培养精华", 3, "培养主角和英雄的属性时消耗。", ACTIVITIES, HERO_LIST)
    for star, word in enumerate("一二三四五", 1):
        yield Item(306000 + star, f"{word}星英雄徽章", 4, f"可兑换{word}星英雄。", DISMISSAL, EXCHANGE, price=0)
        yield Item(308000 + star, f"{word}星灵魂石", 4, f"可在祭坛召唤一次{word}星英雄。", ACTIVITIES, SUMMON, price=0)
    for star, word in enumerate("一二三四", 1):
        yield Item(317000 + star, f"{star}星进化石", 1 + star, f"{word}星的主角和英雄进化时消耗。", CAMPAIGN_SHOP, HERO_LIST)
    yield Item(316001, "升星纹章", 3, "一星英雄升星时消耗。", FRIENDSHIP_SHOP, HERO_LIST)
    yield Item(316002, "勇者之证", 3, "授予勇者的信物，可以卖个好价钱。", FRIENDSHIP_SHOP, price=2000)
    for race in table("t_race_template_table")[1:8]:
        number, name = race["cfg_race"], race["cfg_racename"]
        yield Item(316010 + number, name + "信物", 4, f"二星{name}英雄升星时消耗。", FRIENDSHIP_SHOP, HERO_LIST)
        yield Item(316020 + number, name + "圣物", 5, f"三星以上的{name}英雄升星时消耗。", FRIENDSHIP_SHOP, HERO_LIST,
                   icon=316010 + number)
    for hero_id, fragment in FRAGMENTS.items():
        name = BY_ID[hero_id].name
        yield Item(fragment, name + "碎片", 4, f"集齐后可以合成英雄{name}。", ALTAR, SUMMON, kind=FRAGMENT, price=500)


def stones():
    uses = {GEM: ("镶嵌在装备上", GUILD_SHOP, INLAY), MOON_STONE: ("嵌入月阵", ACTIVITIES, 0),
            ART_STONE: ("蕴含英雄的奥义，嵌入月阵", ACTIVITIES, 0)}
    for family in FAMILIES:
        use, origin, opens = uses[family.category]
        for template_id, level, amount in levels(family):
            yield Item(template_id, f"{level}级{family.name}", (level + 1) // 2, f"{use}，{effect_text(family, amount)}。",
                       origin, opens, family.category, family.sub_category, family.first, price=100 * level ** 2,
                       level=level, use_value={family.attribute: ["+", amount]} if family.category == GEM else 0)


def totem_elements():
    names = {kind["id"]: kind["name"] for kind in table("t_totem_material_type_table")}
    for element in table("t_totem_material_table"):
        template_id, level = element["template_id"], element["level"]
        yield Item(template_id, f"{level}级{names[element['type']]}", level, "激活和升级图腾所需的元素。", MALL, TOTEM,
                   kind=ELEMENT, icon=template_id - level + 1, price=200 * level, level=level)


def sundries():
    yield Item(303006, "猎人勋章", 3, "通关的证明，可在关卡商店兑换进化石。", CAMPAIGN, 4011, price=0)
    yield Item(800004, "果园护盾", 3, "在苹果园开启后，6小时内不会被抓捕。", GARDEN, price=0)
    yield Item(800005, "水晶护盾", 4, "在苹果园开启后，6小时内不会被抓捕。", MALL, icon=800004, price=0)
    yield Item(315001, "小喇叭", 3, "在世界频道发言时消耗。", MALL)
    yield Item(315003, "英雄挑战卡", 4, "可增加一次英雄联盟的挑战次数。", MALL)
    for day, word in enumerate("一二三四五六七", 1):
        yield Item(800 + day, f"第{word}日奖励", 3, "连续登录可以领取的奖励。", icon=800001, price=0)
    for gift in GIFTS:
        yield Item(gift.id, gift.name, gift.quality, "打开即可获得其中的物品。", kind=GIFT_PACK, icon=gift.icon, price=0,
                   use_value=gift.id)


def catalogue():
    groups = (currencies, equipment, equipment_materials, hero_materials, stones, totem_elements, sundries)
    return sorted((item for group in groups for item in group()), key=lambda item: item.id)
