// The soul temple against the practice server: its keeper opens it, a wave is won, the box opened, the stars allotted
// for the next floor and allotted again, and the day's reset leads to a sweep.
#include "framework/cache_manager.h"
#include "journeys/contest_steps.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "model/soul_temple/soul_temple_routes.h"
#include "screens/soul_temple/soul_temple_next_view.h"

namespace gm {
namespace {

struct TowerJourney : test::Journey {
    TowerJourney() {
        signIn("demo");
        fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    }

    static SoulTempleDataProxy& tower() { return fw::getDataProxy<SoulTempleDataProxy>(); }

    /// Taps plus on the attribute's selector until no star is left.
    void allotAllTo(int type) {
        awaitView(SOUL_TEMPLE_NEXT_VIEW.name);
        const auto& view = *SOUL_TEMPLE_NEXT_VIEW.find<SoulTempleNextView>();
        for (int tries = 0; view.remaining() > 0 && tries < 100; ++tries) {
            tap("selector" + std::to_string(type) + "/View/BtnPlus");
        }
        tap("btnAction");
        await("the allotment taken", [] { return !SOUL_TEMPLE_NEXT_VIEW.isOpen(); });
    }
};

TEST_F(TowerJourney, ClimbsAFloorAllotsItsStarsAndSweepsAfterTheReset) {
    test::walkToKeeper(*this, NPC_ID::SOUL_TEMPLE, SOUL_TEMPLE_VIEW.name);
    awaitText("第3层");
    step(3);
    tap("waveFront3/btnBattle");
    test::leaveVerdict(*this);
    await("the floor beaten", [] { return tower().judgeMonsterAllPass(); });

    tap("frame_btnBoxClose");
    await("the box open", [] { return tower().gotBoxState() == SoulTempleDataProxy::HAS_GOT; });
    await(
        "the box's rewards gone", [this] { return !isOpen(EXTRACT_BOX_VIEW.name); }, 20);
    tap("前往下一层");
    allotAllTo(SoulTempleBuffVo::ATT);
    awaitText("第4层");
    step(3);

    tap("调整加成");
    allotAllTo(SoulTempleBuffVo::HP);
    await("the stars moved to life", [] { return tower().buffInfoList()[0] == 0 && tower().buffInfoList()[3] > 0; });

    tap("重置");
    tap("btn_ok");
    awaitText("第1层");
    await("the day's reset spent", [] { return tower().isMaxResetTimes(); });
    awaitText("本关可扫荡");
    tap("扫荡");
    awaitText("第1层扫荡完成，获得以下奖励", 20);
    awaitText("第2层");
}

}  // namespace
}  // namespace gm
