// Typed lookups in the running game's tables. Each table's header, "tables/t_x_table.h", includes this one.
//
//     const ItemTemplate* item = tables::find(&ItemTemplate::template_id, 5);
//     int cap = tables::get(&PartnerLv::star, 2, &PartnerLv::quality, 4).max_level;
//     for (const MapNpc* npc : tables::where(&MapNpc::cfg_map_id, mapId)) ...
#pragma once

#include "tables/config_data_manager.h"

namespace tables {

/// The first row whose columns equal the values, or null. The arguments are pairs of a column and a value.
template <class Row, class T, class... More>
const Row* find(T Row::*column, const More&... more) {
    return fw::ConfigDataManager::getInstance().find(column, more...);
}

/// Like find, for a row that must exist: throws, naming table and key, when there is none.
template <class Row, class T, class... More>
const Row& get(T Row::*column, const More&... more) {
    return fw::ConfigDataManager::getInstance().get(column, more...);
}

/// Every row whose columns equal the values.
template <class Row, class T, class... More>
Rows<Row> where(T Row::*column, const More&... more) {
    return fw::ConfigDataManager::getInstance().where(column, more...);
}

template <class Row>
Rows<Row> all() {
    return fw::ConfigDataManager::getInstance().all<Row>();
}

}  // namespace tables
