from _totems import PERCENTAGES, totems

DEFAULTS = dict(
    desc1="1.图腾只对同一种族的英雄生效",
    desc2="2.放入三个所需的元素即可激活图腾",
    desc3="3.三个元素都升级后，图腾随之升级",
    desc4="4.更换图腾时，元素会退回背包",
)


def rows():
    for totem in totems():
        manner = "按百分比" if totem.amounts is PERCENTAGES else ""
        yield dict(id=totem.id, name=totem.name, race=totem.race, race_material=totem.element,
                   material1=totem.commons[0], material2=totem.commons[1],
                   effectStr=f"{manner}提升{totem.race_name}英雄的{totem.attribute}")
