/*
 * Reads a story scene from two tables: one row gives the map and the player's starting place, and
 * the rows of the second that carry the scene's id give its units. The result is a copy, free of
 * the table rows.
 */
#include "story/scene_config.h"

#include "tables/lookup.h"
#include "tables/t_story_scene_table.h"
#include "tables/t_story_unit_table.h"

namespace gm::WorldStoryVo {
namespace {

pf::Vec2 toVec(const tables::Point& point) {
    return {point.x, point.y};
}

WorldStoryUnitBaseVo unitFrom(const tables::StoryUnit& row) {
    WorldStoryUnitBaseVo unit{.utype = row.utype,
                              .stype = row.stype,
                              .index = row.index,
                              .look = {.name = row.name,
                                       .quality = row.quality,
                                       .defaultVisible = row.default_visible != 0,
                                       .armatureId = row.armature_id,
                                       .birthPos = toVec(row.birth_pos),
                                       .isBoss = row.stype == WorldStory::Config::UNIT_STYPE_BOSS}};
    // Optional columns are copied only when present, so a unit without them keeps an unset deadPos
    // and the default effect.
    if (row.dead_pos) unit.deadPos = toVec(*row.dead_pos);
    if (row.effect) unit.look.effect = {row.effect->eid, row.effect->zorder, toVec(row.effect->position)};
    return unit;
}

}  // namespace

std::optional<SceneConf> SceneConf::find(int sceneId) {
    const auto* scene = tables::find(&tables::StoryScene::id, sceneId);
    if (!scene) return std::nullopt;
    SceneConf conf{scene->map_id, toVec(scene->birth_pos)};
    // Units keep the order in which the lookup yields them, and their id is still 0 here. A scene
    // without units gives an empty list, not nullopt.
    for (const auto* row : tables::where(&tables::StoryUnit::scene_id, sceneId)) conf.npcList.push_back(unitFrom(*row));
    return conf;
}

}  // namespace gm::WorldStoryVo
