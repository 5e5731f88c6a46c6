"""The price of each vitality purchase of a day."""


def rows():
    return (dict(time=time, vigour=50, diamond=min(10 + 10 * time, 80)) for time in range(1, 13))
