"""The careers, with the protagonist's model and head for each sex."""

MODELS = {1: "811600", 2: "811700"}
CAREERS = [(1, "骑士", "head_800000", "head_80000"), (2, "游侠", "head_800100", "head_800400"),
           (3, "法师", "head_800600", "head_800600"), (4, "冒险者", "head_811600", "head_811700")]


def rows():
    yield dict(career=0, career_name="无职业", model=[], icon=[], half_icon=[])
    models = [[sex, model, star] for sex, model in MODELS.items() for star in range(1, 6)]
    for career, name, male, female in CAREERS:
        heads = [[1, male], [2, female]]
        yield dict(career=career, career_name=name, model=models, icon=heads, half_icon=heads)
