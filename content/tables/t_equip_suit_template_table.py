"""What two, four and six worn pieces of a suit give."""

from _equipment import PLACES, SUITS, piece_id


def rows():
    for suit in SUITS:
        pieces = "|".join(str(piece_id(place, suit.tier)) for place in PLACES)
        for worn, code, amount in zip((2, 4, 6), ("hp", "hp", "pdef"), suit.bonus):
            yield dict(suit_id=suit.id, suit_num=worn, suit_name=suit.name + "套装", template_id_list=pieces,
                       attribute_client={code: ["+", amount]})
