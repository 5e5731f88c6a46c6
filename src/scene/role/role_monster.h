// A monster or a mine of an activity map: a tap walks the player to it and starts the activity's fight.
#pragma once

#include "model/core/monster_vo.h"
#include "scene/role/role_base.h"

namespace tables {
struct MonsterTemplate;
}

namespace gm::Role {

class RoleMonster : public RoleBase {
public:
    /// The template of the guild boss map's transfer array.
    static constexpr int PASS_NPC_ID = 18;

    RoleMonster(const MonsterVO& record, const tables::MonsterTemplate& conf);

    const MonsterVO& vo() const { return _vo; }
    const tables::MonsterTemplate& conf() const { return _conf; }

    /// Any status but 0 marks it as being in a fight.
    void updateStatus(int status);
    void addEffect();
    void moveToMonster();

    EffectPtr plugEffect;      ///< The in-fight mark.
    EffectPtr armatureEffect;  ///< A mine's glitter.

private:
    void onFinalize() override;
    void addFigure();

    MonsterVO _vo;
    const tables::MonsterTemplate& _conf;
};

}  // namespace gm::Role
