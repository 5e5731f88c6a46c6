"""The suits of equipment, a piece for each place, and the fashions."""

from collections import namedtuple

PLACES = {1: "长剑", 2: "战甲", 3: "头盔", 4: "战靴", 5: "项链", 6: "指环"}

# `strength` multiplies the attributes of the first suit; `bonus` is what two, four and six pieces give. A piece takes
# as many gems (`sockets`) as its use level opens slots: two from level 20, four from 30, six from 60. So the first
# suit, worn from level 1, takes none: the inlay tab keeps its slots shut and its gem notice would have nothing to offer.
Suit = namedtuple("Suit", "tier id name level qualities max_strengthen sockets strength bonus")

SUITS = [
    Suit(2, 1001, "精铁", 1, (4,), 20, 0, 1, (120, 240, 40)),
    Suit(3, 2001, "秘银", 40, (4, 5), 40, 4, 1.5, (180, 360, 60)),
    Suit(4, 3001, "龙鳞", 60, (4, 5), 60, 6, 2.25, (270, 540, 90)),
    Suit(5, 4001, "星辉", 80, (4, 5), 80, 6, 3.4, (405, 810, 135)),
    Suit(6, 5001, "天启", 95, (4, 5), 100, 6, 5, (608, 1216, 202)),
    Suit(9, 9001, "传承", 30, (5,), 40, 4, 1.5, (225, 450, 75)),
]

FASHION_SUIT, RING = 11, 12

# `look` is the model that a suit puts on, or the effect that a ring shows behind its wearer.
Fashion = namedtuple("Fashion", "id name kind sex look life")

FASHIONS = [
    Fashion(900001, "银月对戒", RING, 0, 0, 200), Fashion(900002, "鎏金对戒", RING, 0, 90002, 500),
    Fashion(900003, "永恒对戒", RING, 0, 90003, 1000),
    Fashion(901001, "王子礼服", FASHION_SUIT, 1, 811601, 600), Fashion(901002, "公主长裙", FASHION_SUIT, 2, 811701, 600),
    Fashion(901005, "夜行衣", FASHION_SUIT, 1, 811602, 200), Fashion(901006, "花间舞衣", FASHION_SUIT, 2, 811702, 200),
    Fashion(901007, "星法长袍", FASHION_SUIT, 1, 811603, 300), Fashion(901008, "月咏法裙", FASHION_SUIT, 2, 811703, 300),
    Fashion(901009, "英雄披风", FASHION_SUIT, 1, 811604, 400), Fashion(901010, "女侠战衣", FASHION_SUIT, 2, 811704, 400),
]


def piece_id(place, tier):
    return 100000 + 1000 * place + tier


def cost_text(*pairs):
    """A list of (item, count) in the brace notation of the `cost_item` columns."""
    return "{" + ",".join(f"{{{item},{count}}}" for item, count in pairs) + "}"
