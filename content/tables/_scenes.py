"""The scene of every stage and dark-abyss combat: a default made from its combats, changed by content/stages."""

import json
from pathlib import Path

from _campaign import STAGES, combat_ids
from _combats import COMBATS, DARK
from _monsters import kind_of

# The wide map that is walked through, by the background of the chapter's battles.
WALKS = {815001: 900009, 815002: 900012, 815003: 900010, 815005: 900001, 815006: 900007, 815009: 900011,
         815017: 900012, 815032: 900012, 815038: 900005, 815033: 900004, 815034: 900006}
BIRTH = [300, 200]
FIGHT_PLACES = {1: [[1200, 200]], 2: [[1050, 200], [1650, 200]]}
DOOR = dict(utype="door", stype=0, index=0, birth_pos=[1800, 200], dead_pos=None, armature_id="800901", name="传送门",
            quality=1, default_visible=1, effect=None)


def _fight_npc(combat, index, place):
    """It looks like the boss of the last wave, or else like the first foe."""
    foe = max(combat.waves[-1], key=lambda foe: foe.boss)
    kind = kind_of(foe.kind)
    return dict(DOOR, utype="npc", stype=int(foe.boss), index=index, birth_pos=place, armature_id=str(kind.model),
                name=kind.name, quality=5 if foe.boss else 1)


def _defaults():
    combats = {combat.id: combat for combat in COMBATS}
    for stage in STAGES:
        fights = combat_ids(stage)
        units = [_fight_npc(combats[fight], index, place)
                 for index, (fight, place) in enumerate(zip(fights, FIGHT_PLACES[len(fights)]), 1)]
        yield dict(id=stage.id, map_id=WALKS[stage.chapter.background], birth_pos=BIRTH, units=units)
    for combat in COMBATS:
        if combat.type == DARK:
            units = [_fight_npc(combat, 1, FIGHT_PLACES[1][0]), dict(DOOR)]
            yield dict(id=combat.id, map_id=combat.background, birth_pos=[400, 200], units=units)


def _scenes():
    scenes = {scene["id"]: scene for scene in _defaults()}
    for source in sorted((Path(__file__).parent.parent / "stages").glob("*.json")):
        for scene_id, changes in json.loads(source.read_text(encoding="utf-8")).items():
            scene, units = scenes[int(scene_id)], changes.pop("units", [])
            if len(units) > len(scene["units"]):
                raise ValueError(f"{source.name}: stage {scene_id} has only {len(scene['units'])} fights")
            scene.update(changes)
            for unit, unit_changes in zip(scene["units"], units):
                unit.update(unit_changes)
    return list(scenes.values())


SCENES = _scenes()
