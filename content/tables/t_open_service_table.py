# Tab, what is ranked, the value column, button, view, goal, and what is ranked in four characters: the chat strip
# in town holds the reminder in two lines then, its second line from the comma to the link.
DAYS = [
    ("冲级达人", "主角等级", "等级", "去升级", "HeroRoadView", "等级达标", "主角等级"),
    ("征途先锋", "燃烧征途进度", "进度", "去挑战", "BurningCrusadeView", "进度达标", "征途进度"),
    ("战力之王", "队伍战力", "战力", "去提升", "HeroListView", "战力达标", "队伍战力"),
    ("强化大师", "装备强化总等级", "强化等级", "去强化", "EquipMainView", "强化达标", "强化等级"),
    ("宝石名家", "镶嵌宝石总等级", "宝石等级", "去镶嵌", "EquipMainViewInlay", "宝石达标", "宝石等级"),
    ("群英之主", "英雄总星级", "总星级", "去召唤", "Armory.HeroCall", "星级达标", "英雄星级"),
    ("竞技霸主", "竞技场奖杯数", "奖杯", "去竞技", "ArenaView", "奖杯达标", "竞技奖杯"),
]
PLACES = [(1, 1), (2, 3), (4, 10), (0, 0)]


def rows():
    for day, (name, ranked, value, button, view, goal, short) in enumerate(DAYS, 1):
        yield dict(
            day=day, rank_name=name, rank_title=name + "榜", rank_reference_name=value, btn_desc=button,
            open_view_name=view,
            rule=f"开服第{day}天结束时，按{ranked}从高到低排名；数值相同时，先达到的玩家排名靠前。",
            award=[[first, last, 6000 + 10 * day + n] for n, (first, last) in enumerate(PLACES, 1)],
            award_title_desc=["第1名", "第2-3名", "第4-10名", goal],
            act_broad_cast=f"开服活动：#O{name}#n，提升#G{short}#n，赢取大奖！@U@3@@1_51@查看开服活动@e",
        )
