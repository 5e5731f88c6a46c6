def rows():
    for times in range(1, 101):
        yield dict(lianjin_times=times, need_diamond=10, copper_ratio=54 if 10 <= times <= 28 else 2 * times - 2)
