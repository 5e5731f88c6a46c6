"""The chapters of the dark abyss, the campaign and the hero alliance."""

from _campaign import ALLIANCE, ALLIANCES, CAMPAIGN, CHAPTERS, chapter_awards

DEFAULTS = dict(icon=0, pass_award=[], super_award=-1, map_posX=0, map_posY=0, chapter_bg_id=0, chapter_path_id=0,
                enter_level=0)

ABYSS = 1
FLOORS = [("第一层", 820400), ("第二层", 820300), ("第三层", 820600), ("第四层", 820200)]
LEVEL, CHAPTER_PASSED, TOWN = 1, 5, 6


def conditions(previous, town):
    return ([[LEVEL, 3], [CHAPTER_PASSED, previous]] if previous else [[LEVEL, 1]]) + [[TOWN, town]]


def abyss():
    for index, (name, icon) in enumerate(FLOORS, 1):
        normal = 9901 + 100 * index
        yield dict(chapter_id=1000 + index, chapter_type=ABYSS, chapter_name=name, icon=icon,
                   open_condition=[[LEVEL, 20 * index]], dup_list=[normal, normal + 1], chapter_index=index)


def campaign():
    previous = None
    for index, chapter in enumerate(CHAPTERS, 1):
        yield dict(chapter_id=chapter.id, chapter_type=CAMPAIGN, chapter_name=f"{index} {chapter.name}",
                   icon=chapter.icon, open_condition=conditions(previous, chapter.town), dup_list=chapter.stage_ids,
                   pass_award=chapter_awards(index), map_posX=chapter.position[0], map_posY=chapter.position[1],
                   chapter_index=index, chapter_bg_id=chapter.id, chapter_path_id=chapter.id,
                   enter_level=chapter.enter_level)
        previous = chapter.id


def alliance():
    first = 30001
    for index, (chapter_id, town, previous, stages) in enumerate(ALLIANCES, 1):
        yield dict(chapter_id=chapter_id, chapter_type=ALLIANCE, chapter_name="0", chapter_index=index,
                   open_condition=conditions(previous, town), dup_list=list(range(first, first + len(stages))))
        first += len(stages)


def rows():
    return [*abyss(), *campaign(), *alliance()]
