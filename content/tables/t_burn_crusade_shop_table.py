"""The shop of each copy of the burning crusade."""

from tables import table


def scrolls(first, price, level):
    return [(first + place, price, level) for place in range(6)]


# Item, price and level needed.
GOODS = [
    [(101002, 25, 1), (102002, 15, 22), (104002, 30, 26), (103002, 20, 30), (105002, 40, 32), (106002, 40, 32),
     (410007, 150, 36), (18, 6, 40)],
    [*scrolls(301001, 60, 40), (321101, 2, 40), (410008, 150, 40), (19, 6, 60)],
    [*scrolls(301011, 90, 60), (321102, 2, 60), (410009, 150, 60), (20, 6, 80)],
    [*scrolls(301021, 120, 80), (321103, 2, 80), (410009, 150, 80)],
]


def rows():
    for copy, goods in zip(table("t_burn_crusade_copy_table"), GOODS):
        shop, name = copy["cfg_copy_id"], copy["cfg_copy_name"]
        yield dict(type=shop, need_level=copy["cfg_open_condition"], shop_name=name[:2] + "商店", cfg_money_icon_id=shop,
                   item_list=[[item, price, 1, 16 + shop, level] for item, price, level in goods],
                   cfg_money_name=name[:2] + "之沙", cfg_copy_name=name)
