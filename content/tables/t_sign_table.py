"""Three months of four like weeks, each month with its own hero soul."""

SOULS = [322004, 322022, 322019]
VIP_LEVELS = [1, 2, 4, 0, 2, 4, 6]
FIRST_DAYS = {(1, 1): (3, 10), (1, 2): (302009, 20)}


def rows():
    for month, soul in enumerate(SOULS, 1):
        week = [(3, 20), (302009, 10), (soul, 5), (3, 20), (1, 1000), (16, 100), (soul, 10)]
        for day in range(1, 29):
            item, count = FIRST_DAYS.get((month, day), week[(day - 1) % 7])
            yield dict(id=(month - 1) * 28 + day, month=month, day=day, drop=[[item, count, 1]],
                       vip_lv=VIP_LEVELS[(day - 1) % 7])
