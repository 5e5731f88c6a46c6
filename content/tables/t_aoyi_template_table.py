"""Ten secret-art stones for each hero."""

from _heroes import ART, BY_ID, first_art_stone, skill_id


def rows():
    for _, hero in sorted(BY_ID.items()):
        for step in range(10):
            yield dict(aoyi_id=first_art_stone(hero) + step, skill_id=skill_id(hero, ART), partner_id=hero.id)
