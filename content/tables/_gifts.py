"""The gift packs and chests. What one holds is the drop with the same id."""

from collections import namedtuple

GOLD, CRYSTAL, SOUL = 1, 3, 16

Gift = namedtuple("Gift", "id name icon quality contents")

_CHESTS = [
    Gift(410001, "宝石袋", 410001, 2, [(400001, 1)]),
    Gift(410005, "高级宝石袋", 410001, 4, [(400003, 1), (400053, 1)]),
    Gift(410007, "暗影宝箱", 410007, 3, [(317001, 20), (302003, 5)]),
    Gift(410008, "极寒宝箱", 410007, 4, [(317002, 20), (302004, 5)]),
    Gift(410009, "凋零宝箱", 410007, 5, [(317003, 20), (302005, 5)]),
    Gift(420001, "金币袋", 420001, 3, [(GOLD, 100000)]),
    Gift(420002, "大金币袋", 420001, 4, [(GOLD, 1000000)]),
    Gift(599992, "元素宝箱", 410007, 4, [(500001, 1), (500051, 1), (500056, 1)]),
    Gift(800008, "首充礼包", 800008, 5, [(101009, 1), (CRYSTAL, 200), (GOLD, 100000), (302003, 10)]),
]


def _pack(template_id, name, worth):
    """A pack of everyday goods that grows with its worth, from 1 up."""
    contents = [(GOLD, 10000 * worth), (CRYSTAL, 20 * worth), (302003, 2 * worth), (SOUL, 100 * worth)]
    return Gift(template_id, name, 800001, min(2 + worth // 3, 5), contents)


def _vip_packs(first_id, lowest_vip, title, extra):
    return [_pack(first_id + vip - lowest_vip, f"VIP{vip}{title}", vip + extra) for vip in range(lowest_vip, 11)]


GIFTS = sorted([
    *_CHESTS,
    _pack(800001, "新手礼包", 1),
    *(_pack(800008 + n, f"消费礼包{name}", 2 * n) for n, name in enumerate("一二三四", 1)),
    *_vip_packs(800015, 0, "福利礼包", 1),
    *_vip_packs(800026, 1, "特惠礼包", 2),
    *_vip_packs(800036, 2, "豪华礼包", 4),
    *_vip_packs(800045, 4, "至尊礼包", 8),
    _pack(800052, "成长礼包", 2),
    _pack(800053, "普通充值礼包", 2), _pack(800054, "高级充值礼包", 5), _pack(800055, "豪华充值礼包", 12),
    _pack(800056, "媒体礼包", 2), _pack(800058, "节日礼包", 3), _pack(800059, "感恩礼包", 3),
])
