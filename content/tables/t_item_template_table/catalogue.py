"""What each item of the catalogue is."""

from _items import CURRENCY, RESOURCE, catalogue

DEFAULTS = dict(extra_icon=0, need_career=0, max_count=9999, sell_type=1, buy_copper=-1, buy_type=1, valid_time=0)

# Currencies and counters carry this price although they cannot be sold.
COUNTER_PRICE = 100


def price_of(item):
    return item.price or (COUNTER_PRICE if item.kind in (CURRENCY, RESOURCE) else 0)


def rows():
    for item in catalogue():
        yield dict(template_id=item.id, name=item.name, icon=str(item.icon or item.id), description=item.description,
                   category_id=item.category, sub_category_id=item.kind, quality=item.quality,
                   need_level=item.need_level, need_sex=item.sex, can_sell=int(item.price > 0),
                   sell_copper=price_of(item), marriage=item.marriage)
