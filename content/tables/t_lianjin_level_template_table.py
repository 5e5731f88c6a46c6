# The gold from each level on.
GOLD = {10: 3130, 31: 3157, 36: 3185, 40: 3805, 41: 3839, 46: 3873, 50: 4504, 51: 4545, 56: 4587, 60: 5229, 61: 5277,
        66: 5327, 70: 5981, 71: 6037, 76: 6095, 80: 6761, 81: 6826, 90: 7500, 100: 8173, 110: 8846, 120: 9519}


def rows():
    for level in range(10, 121):
        yield dict(user_level=level, copper=GOLD[max(start for start in GOLD if start <= level)])
