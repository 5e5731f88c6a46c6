from _scenes import SCENES


def rows():
    for scene in SCENES:
        yield {column: value for column, value in scene.items() if column != "units"}
