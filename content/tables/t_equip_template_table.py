"""The attributes of every piece of equipment at each quality it can have, and of the fashions."""

from _equipment import FASHIONS, SUITS, piece_id

FLAT_COLUMNS = ("patk", "matk", "hp", "pdef", "mdef", "crit", "re_crit", "block", "re_block", "speed")
DEFAULTS = {"rate": "0", "gemstone_property": [[1, "attack", 200], [2, "hp", 200]], "str_module": 0,
            **{prefix + column: 0 for column in FLAT_COLUMNS for prefix in ("base_", "str_")}}

CODES = dict(patk="attack_ad", matk="attack_ap", hp="hp", pdef="physical_defence", mdef="magical_defence")
# By place: the attributes of the first suit, and their gain for each strengthen level.
PIECES = {1: dict(patk=(420, 14), matk=(420, 14)), 2: dict(pdef=(220, 8)), 3: dict(mdef=(220, 8)),
          4: dict(hp=(840, 31)), 5: dict(hp=(420, 15), mdef=(110, 4)), 6: dict(patk=(210, 7), matk=(210, 7))}
ORANGE_STRENGTH = 1.25


def attributes(amounts, strength):
    row = dict(base_attr={}, strengthen_attr={})
    for name, (base, gain) in amounts.items():
        row["base_" + name], row["str_" + name] = round(base * strength), round(gain * strength)
        row["base_attr"][CODES[name]] = ["+", row["base_" + name]]
        row["strengthen_attr"][CODES[name]] = ["+", row["str_" + name]]
    return row


def rows():
    for suit in SUITS:
        for quality in suit.qualities:
            strength = suit.strength * (ORANGE_STRENGTH if quality == 5 else 1)
            for place, amounts in PIECES.items():
                yield dict(template_id=piece_id(place, suit.tier), suit_id=suit.id, base_quality=quality,
                           max_strengthen_level=suit.max_strengthen, max_enchase=suit.sockets,
                           **attributes(amounts, strength))
    for fashion in FASHIONS:
        yield dict(template_id=fashion.id, suit_id=0, base_quality=5, max_strengthen_level=0, max_enchase=0,
                   str_module=fashion.look, **attributes(dict(hp=(fashion.life, 0)), 1))
