"""The pages of the summoning altar. The two that never open list the 22 rarest heroes."""

from _heroes import HEROES, of_star

DEFAULTS = dict(yb_per_summon=250, gold_per_summon=125000)

# The level and the passed chapter that open each page.
OPENS = [(3, 0), (40, 2905), (60, 2007), (120, 2009), (120, 2011)]


def rows():
    for star, (level, chapter) in enumerate(OPENS, 1):
        heroes = of_star(star) if star <= 3 else HEROES[-22:]
        yield dict(id=star, star=star, open_lv=level, item_cost=308000 + star, open_chapter=chapter,
                   hero_drop_list=[hero.id for hero in heroes])
