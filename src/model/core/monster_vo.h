// One monster that stands on the town map.
#pragma once

namespace p11 {
class MapMonster;
}

namespace gm {

struct MonsterVO {
    int id = 0;
    int templateId = 0;
    int posX = 0;
    int posY = 0;
    int status = 0;

    void setData(const p11::MapMonster& monster);
};

}  // namespace gm
