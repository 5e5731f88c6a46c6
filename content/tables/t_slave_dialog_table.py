def rows():
    for place, name in enumerate(["问候", "夸奖", "催促", "捶背", "唱歌", "送点心"]):
        starts = [first + 4 * place for first in (60001, 60049, 60025, 60073)]
        yield [place + 1, name, *([[start, start + 1], [start + 2, start + 3]] for start in starts)]
