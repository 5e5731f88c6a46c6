def rows():
    for rank, drop in enumerate([1901, 1902] + [1903] * 3 + [1904] * 5, 1):
        yield dict(type="rank", id=rank, drop_id=drop, desc=f"第{rank}名奖励")
