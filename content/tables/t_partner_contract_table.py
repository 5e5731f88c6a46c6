"""Four contracts for the protagonist and three for each hero, each with a hero of a rising star."""

from _heroes import BY_ID, HEROES, of_star

DEFAULTS = dict(effect=[], estimate=0, target_quality=3)

# Title, bonus and story of each slot.
SLOTS = [("并肩作战", "生命+600", "{owner}与{target}在旅途中结识，从此把后背交给了彼此。"),
         ("惺惺相惜", "攻击+400", "一场不分胜负的较量之后，{owner}与{target}成了最好的对手。"),
         ("生死之交", "物防+450", "{target}曾在黑神教的围攻中救下{owner}，这份恩情从未被忘记。"),
         ("星辰誓约", "法防+450", "{owner}与{target}在星空下立誓，要一同守护这片大陆。")]


def contracts(owner, name, targets):
    for pos, (target, (title, bonus, story)) in enumerate(zip(targets, SLOTS), 1):
        yield dict(id=owner, target_id=target.id, target_star=target.star, pos=pos,
                   open_condition=[[1, pos], [2, 1]], effect_name=title, effect_detail=bonus,
                   background=story.format(owner=name, target=target.name))


def companion(index, hero, star):
    others = [other for other in of_star(star) if other != hero]
    return others[index % len(others)]


def rows():
    yield from contracts(1, "你", [BY_ID[target] for target in (601002, 601004, 603009, 604001)])
    for index, hero in enumerate(HEROES):
        yield from contracts(hero.id, hero.name, [companion(index, hero, star) for star in (1, 2, 3)])
