from _totems import totems


def rows():
    for totem in totems():
        for level, amount in enumerate(totem.amounts, 1):
            template = (totem.id - 1) * 5 + level
            yield dict(template_id=template, next_id=template + 1 if level < 5 else 0, type=totem.id, quality=level,
                       level=level, fight="0", effectStr=f"{totem.race_name}英雄{totem.attribute}#G+{amount}#n")
