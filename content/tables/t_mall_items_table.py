from _goods import EMBLEMS, item

RECHARGED, BOUND = 2, 3
DEFAULTS = dict(category=2, sell_state=2, open_condition=[], purchase_type=0, purchase_num=-1, buy_per_time=99,
                time_type=0, server_start_time="")


def good(good_id, item_id, price, currency, level, **others):
    template = item(item_id)
    return dict(mall_item_id=good_id, item_id=item_id, item_name=template["name"], description=template["description"],
                original_price=2 * price, current_price=price, currency_type=currency, need_level=level) | others


def rows():
    yield good(420001, 420001, 100, BOUND, 1, purchase_type=1, purchase_num=10, buy_per_time=10)
    yield good(420002, 420002, 100, RECHARGED, 1)
    yield good(10007, 410001, 1, BOUND, 20)
    yield good(19008, 490004, 10, RECHARGED, 40)
    yield good(10054, 800052, 50, BOUND, 7, purchase_num=3)
    yield good(10046, 800005, 10, RECHARGED, 30, buy_per_time=1)
    yield good(10047, 901001, 699, RECHARGED, 40, original_price=1000)
    yield good(10048, 901002, 699, RECHARGED, 40, original_price=1000)
    yield good(10008, 599992, 20, RECHARGED, 60)
    for good_id, element in enumerate(range(500051, 500077, 5), 10040):
        yield good(good_id, element, 15, RECHARGED, 60)
    for (emblems, condition), first, price, level in zip(EMBLEMS, (10009, 10016, 10023), (5, 30, 90), (30, 50, 70)):
        for good_id, emblem in enumerate(emblems, first):
            yield good(good_id, emblem, price, BOUND, level, open_condition=condition, sell_state=0)
