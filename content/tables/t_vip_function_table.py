"""Each level repeats every privilege that holds at it."""

from tables import table

_ = None
# System, privilege, line of the VIP page, and the value at VIP 0 to 10; _ where it does not hold.
PRIVILEGES = [
    (0, 100, "累计充值#G{diamond}#n水晶即可享受以下特权", [_] + [0] * 10),
    (215, 1, "体力可购买次数:#Y{}#n", [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12]),
    (218, 2, "每天可炼金#G{}#n次", [2, 5, 7, 10, 15, 20, 30, 40, 50, 70, 100]),
    (402, 14, "每天可购买燃烧征途#G{}#n次", [_, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4]),
    (4012, 22, "可以使用关卡托管", [0] * 11),
    (401, 3, "每天可扫荡关卡#G{}#n次", [5, 20, 30, 40, 50, 60, 80, 100, 120, 150, 200]),
    (9001, 21, "每天可购买英雄联盟挑战#G{}#n次", [2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8]),
    (800, 23, "每天可购买魂力神殿重置#G{}#n次", [_, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6]),
    (3001, 10, "装备强化次数上限增加#G{}#n次", [_, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15]),
    (700, 18, "世界等级经验加成提高#G{:.0%}#n", [_, 0.05, 0.06, 0.08, 0.1, 0.12, 0.15, 0.18, 0.2, 0.25, 0.3]),
    (500, 7, "好友上限增加#G{}#n人", [_, 5, 5, 10, 10, 15, 15, 20, 20, 25, 30]),
    (0, 101, "每天可购买魂力礼包#G{}#n个", [_, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50]),
    (6200, 25, "找回经验时额外获得#G{}%#n", [_, 5, 6, 8, 10, 12, 15, 18, 20, 25, 30]),
    (0, 102, "更容易召唤到稀有英雄", [_] + [0] * 10),
    (502, 6, "#Y解锁竞技场无CD#n", [_] + [0] * 10),
]
TRUSTEESHIP = 22
# The first levels mark their new privileges by hand; later ones mark whatever rose.
NEW = {0: {3, 22}, 1: {2, 14, 22, 3, 23, 10, 18, 7, 101, 25, 102, 6}, 2: {3, 10, 18, 101, 25}}


def rows():
    for info in table("t_vip_info_table"):
        level = info["vip_lv"]
        held = [privilege for privilege in PRIVILEGES if privilege[3][level] is not None]
        if level == 0:
            held.sort(key=lambda privilege: privilege[1] == TRUSTEESHIP)
        for system, function, line, values in held:
            is_new = function in NEW[level] if level in NEW else values[level] != values[level - 1]
            yield dict(region_version=0, system_id=system, fun_id=function, vip_lv=level, fun_data=str(values[level]),
                       icon="world_exp" if system == 700 else "810001",
                       desc=line.format(values[level], diamond=info["diamond"]), isnew=int(is_new),
                       isdisplay=int(function != TRUSTEESHIP))
