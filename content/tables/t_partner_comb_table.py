"""The heroes that are compounded from fragments."""

from _heroes import BY_ID, FRAGMENTS


def rows():
    for hero_id, fragment in FRAGMENTS.items():
        star = BY_ID[hero_id].star
        needed = 15 * 2 ** star
        yield dict(partner_id=hero_id, star=star, quality=4, com_fragment_id=fragment, com_fragment_num=needed,
                   adv_fragment_num=needed // 2)
