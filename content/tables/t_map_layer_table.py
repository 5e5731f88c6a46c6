"""The layers of each picture set, front layer first."""

# Width, y and number of tiles of each layer.
SETS = {
    710001: [(4096, 0, 4), (2048, 196, 2), (1677, 426, 1)],
    710002: [(3392, 0, 4), (2380, 220, 3), (2036, 235, 2), (1677, 420, 1)],
    710003: [(3392, 0, 4), (2048, 190, 2), (1677, 388, 1)],
    **dict.fromkeys((815035, 815036), [(2850, 0, 3)]),
    815019: [(2280, 0, 1)],
    **dict.fromkeys((815037, *range(815040, 815051)), [(2048, 0, 1)]),
    **dict.fromkeys((815001, 815002, 815003, 815005, 815006, 815009, 815017, 815031, 815032, 815033, 815034, 815038,
                     815039), [(1140, 0, 1)]),
}


def rows():
    for path_id, layers in SETS.items():
        for index, (width, y, tiles) in enumerate(layers):
            yield dict(cfg_path_id=path_id, cfg_layer_num=len(layers) - index, cfg_layer_width=width,
                       cfg_layer_posY=y, cfg_div_num=tiles, cfg_copy_num=1)
