/*
 * Copies a map monster's message into the plain struct, overwriting what it held before.
 */
#include "model/core/monster_vo.h"

#include "protocol/p11.pb.h"

namespace gm {

void MonsterVO::setData(const p11::MapMonster& monster) {
    id = monster.monster_id();
    templateId = monster.template_id();
    posX = monster.pos_x();
    posY = monster.pos_y();
    status = monster.status();
}

}  // namespace gm
