def rows():
    return [dict(level=level, friend_number=min(65, 25 + (level - 1) // 20 * 10)) for level in range(1, 201)]
