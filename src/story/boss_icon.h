// The mark of one monster on the dark-abyss overlay.
#pragma once

#include "platform/widgets/image.h"

namespace gm {

/// Its origin is its centre.
class WorldStoryBossIcon : public pf::Image {
public:
    enum class BOSS_TYPE { MONSTER, BOSS };
    enum class BOSS_STATE { LIFE, DEAD };

    void initialize() override;

    BOSS_TYPE bossType() const { return _type; }
    void setBossType(BOSS_TYPE type);
    BOSS_STATE bossState() const { return _state; }
    /// A dead one is grey and crossed out.
    void setBossState(BOSS_STATE state);

private:
    void showLook();

    BOSS_TYPE _type = BOSS_TYPE::MONSTER;
    BOSS_STATE _state = BOSS_STATE::LIFE;
};

}  // namespace gm
