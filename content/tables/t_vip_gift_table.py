# Grade, first VIP level, and (price, undiscounted price) from that level to VIP 10.
RUNS = [
    ("专属", 0, [(0, 0)] * 11),
    ("特惠", 1, [(90, 180), (180, 400), (360, 900), (680, 1900), (1200, 3800), (2000, 7000), (3200, 12500),
               (4800, 21000), (6900, 33000), (9645, 50760)]),
    ("豪华", 2, [(215, 430), (420, 1000), (780, 2200), (1350, 4500), (2200, 8200), (3400, 14000), (5000, 23000),
               (7200, 36000), (9800, 55000)]),
    ("至尊", 4, [(450, 4500), (900, 9000), (1800, 18000), (3200, 32000), (5000, 50000), (7200, 72000), (9990, 99990)]),
]


def rows():
    gifts = [(grade, level, *price) for grade, first, prices in RUNS for level, price in enumerate(prices, first)]
    for gift, (grade, level, price, prime_price) in enumerate(gifts, 1):
        yield dict(id=gift, vip_lv=level, item_id=800014 + gift, item_name=f"VIP{level}{grade}礼包", price=price,
                   prime_price=prime_price)
