"""The tower: its monsters start far below their base strength and pass it on layer 7."""

TOP_LAYER = 50
RULES = ["战斗回合数越少星级越高", "阵亡人数越少星级越高"]
FIRST_LAYER_OF_LOSSES = 6
DEFAULTS = dict(soul_award_info=[[1, 40], [2, 80], [3, 120]], box_award_id=3002)


def percents(layer):
    if layer <= 6:
        return [-110 + 15 * layer + 5 * wave for wave in range(3)]
    if layer <= 8:
        return {7: [-7, -4, 0], 8: [4, 7, 10]}[layer]
    return [15 * (layer - 8) + 5 * wave for wave in range(3)]


def rows():
    for layer in range(1, TOP_LAYER + 1):
        waves = [[wave, [[None, percent]] * 5] for wave, percent in enumerate(percents(layer), 1)]
        yield dict(layer=layer, condition=RULES[layer >= FIRST_LAYER_OF_LOSSES], layer_buff=waves)
