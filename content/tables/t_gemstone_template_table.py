"""What each gem, moon stone and secret-art stone gives."""

from _stones import FAMILIES, GEM, effect_text, levels


def rows():
    for family in FAMILIES:
        for template_id, level, amount in levels(family):
            yield dict(template_id=template_id, level=level, type=family.type, property=[[family.attribute, amount]],
                       pro_desc="" if family.category == GEM else "全队" + effect_text(family, amount))
