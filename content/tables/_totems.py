"""The totems. Each makes two types: a plain one that adds an amount, then a rare one that adds a percentage."""

from collections import namedtuple

Totem = namedtuple("Totem", "id name race race_name element commons attribute amounts")

# Race: its name and its plain element kind.
RACES = {1: ("人族", 21), 2: ("兽族", 11), 3: ("水族", 41), 4: ("树族", 31), 5: ("精灵", 51)}
AMOUNTS = {
    "攻击": [334, 730, 1600, 2990, 6356],
    "物理防御": [100, 219, 480, 897, 1907],
    "法术防御": [100, 219, 480, 897, 1907],
    "生命": [1002, 2190, 4800, 8970, 19068],
}
PERCENTAGES = ["4%", "8%", "12%", "16%", "20%"]

# Race, name, attribute, common elements.
DESIGNS = [
    (2, "狂怒", "攻击", (3, 4)),
    (4, "荆棘", "攻击", (4, 5)),
    (2, "厚皮", "物理防御", (1, 3)),
    (4, "常青", "生命", (1, 2)),
    (1, "锋芒", "攻击", (3, 5)),
    (1, "坚盾", "物理防御", (1, 5)),
    (3, "怒涛", "攻击", (2, 6)),
    (3, "静流", "法术防御", (2, 4)),
    (5, "星矢", "攻击", (4, 6)),
    (5, "月纱", "法术防御", (5, 6)),
]


def totems():
    for place, (race, name, attribute, commons) in enumerate(DESIGNS):
        race_name, element = RACES[race]
        yield Totem(2 * place + 1, name + "图腾", race, race_name, element, commons, attribute, AMOUNTS[attribute])
        yield Totem(2 * place + 2, name + "圣图腾", race, race_name, element + 1, commons, attribute, PERCENTAGES)
