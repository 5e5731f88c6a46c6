"""Three stones or four totem elements make one of the next level. Only gems compound for free."""

from _stones import FAMILIES, GEM, levels
from tables import table

GOLD = 1
TOP_ELEMENT_LEVEL = 5


def recipe(material, count, gold):
    return dict(id=material + 1, src_id=material, src_cnt=count, cost=[[GOLD, gold]] if gold else [])


def rows():
    for family in FAMILIES:
        for template_id, level, _ in levels(family)[:-1]:
            yield recipe(template_id, 3, 0 if family.category == GEM else 1000 * level)
    for element in table("t_totem_material_table"):
        if element["level"] < TOP_ELEMENT_LEVEL:
            yield recipe(element["template_id"], 4, 2000 * element["level"])
