"""What each item of the catalogue does, and where it is got."""

from _items import CAMPAIGN, catalogue

DEFAULTS = dict(can_use=1, can_use_multi=0, effect="0", misc="0", use_system_pars=[])

FIRST_CHAPTER = 2002


def rows():
    for item in catalogue():
        source, get_system = item.origin
        yield dict(template_id=item.id, name=item.name, level=item.level, use_quality=item.use_value,
                   use_need=item.use_need, source=source, use_system_id=item.opens, get_system_id=get_system,
                   get_system_pars=[FIRST_CHAPTER] if item.origin == CAMPAIGN else [])
