"""Lumber jobs from 1 and mining jobs from 101: one for each quality, sex and race that is asked for."""

from itertools import product

# Title, hero level, hero quality, sexes, highest race, contribution, lumber goods, mining gold.
GRADES = [
    ("见习", 30, 2, [0], 4, 0.6, [302002, 0.17], 2),
    ("熟练", 30, 3, [0], 7, 0.7, [302003, 0.15], 3),
    ("资深", 40, 3, [1, 2], 7, 0.8, [302004, 0.1], 4.1),
    ("精英", 50, 4, [1, 2], 7, 0.9, [302005, 0.1], 5.8),
    ("传奇", 60, 4, [1, 2], 7, 1, [302005, 0.14], 8.3),
]


def jobs(mining):
    for quality, (title, level, hero_quality, sexes, races, contribution, goods, gold) in enumerate(GRADES, 1):
        for sex, race in product(sexes, range(1, races + 1)):
            yield dict(partner_name=title + ("矿工" if mining else "伐木工"), work_quality=quality,
                       work_limit=[level, hero_quality, sex, race], contribute_per_hour=contribution,
                       other_profit=[[1, gold] if mining else goods], work_time=21600)


def rows():
    for first_id, mining in ((1, False), (101, True)):
        for job_id, job in enumerate(jobs(mining), first_id):
            yield job | dict(id=job_id)
