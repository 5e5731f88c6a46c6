MODELS = ["840000", "820200", "800300", "840600", "820300", "820700", "820800", "820400"]  # two floors each


def rows():
    for floor in range(1, 16):
        yield dict(level=floor, model=MODELS[(floor - 1) // 2], base_drop=1000 + floor, extra_drop=1100 + floor,
                   buff_add=100, buff_minus=50)
