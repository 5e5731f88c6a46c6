from _scenes import SCENES


def rows():
    for scene in SCENES:
        for unit in scene["units"]:
            yield dict(unit, scene_id=scene["id"])
