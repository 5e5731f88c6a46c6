/*
 * Presents a new hero by name, showcase, looping effect and sound, then hands control back through
 * the OK button. initialize turns the guide pauses off and starts the showcase, and finalize
 * undoes both. When the arguments carry an item index, onOk passes it on, so the draw's reveal can
 * continue.
 */
#include "screens/hotel/acquire_hero_view.h"

#include <fmt/core.h>

#include "battle/timeline/role_show.h"
#include "model/core/audio_manager.h"
#include "model/core/guide_pauses.h"
#include "model/core/util.h"
#include "model/hotel/hotel_events.h"
#include "model/task/task_vo.h"
#include "platform/base/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_partner_template_table.h"
#include "ui/models/effect.h"
#include "ui/ui_style.h"

namespace gm {

AcquireHeroView::AcquireHeroView(AcquireHeroArgs args) : View(std::string(ACQUIRE_HERO_VIEW.name)), _args(args) {}

void AcquireHeroView::initialize() {
    // Must be paired with the call in finalize, since the setting is shared beyond this view.
    guidePauses().enableAll(false);
    loadLayout("ui/new_acquire_hero_view.json");
    setModal(true);
    onTap("view/ok_btn", &AcquireHeroView::onOk);

    const auto* hero = Util::getHeroInfo(_args.templateId);
    const auto name = child<pf::Label>("view/hero_info/hero_name");
    name->setText(hero ? hero->name : "");
    name->setTextColor(Common::UIStyle::qualityColor(_args.quality));
    // An unknown hero leaves the name blank and is logged, but the effect, the sound and the OK
    // button work as usual.
    if (!hero) {
        pf::log("AcquireHeroView", fmt::format("the new hero {} has no template", _args.templateId));
    } else {
        // The showcase plays inside the picture, which clips it: the trail of a hero dashing in ran on across the
        // screen beside the frame.
        _releaseShow = FightEffect::Common::playHeroShow(hero->model, "", _args.quality, *child("stage/model"));
    }
    initEffect();
    Common::AudioManager::getInstance().playEffectWithName("effect_hero_get");
}

void AcquireHeroView::finalize() {
    _effect.reset();
    // The callback is emptied before it runs, so a repeated finalize cannot release the showcase
    // twice.
    if (_releaseShow) std::exchange(_releaseShow, nullptr)();
    guidePauses().enableAll(true);
}

void AcquireHeroView::initEffect() {
    // A second call must not stack another effect on the first.
    if (_effect) return;
    const auto marker = child("view/Label_Effect_Pos");
    _effect = Plugin::Effect::addTo(*child("view"), "50009", marker->position() + pf::Vec2{0, 42}, 3);
    _effect->play(-1);
}

void AcquireHeroView::onOk() {
    if (TaskVo::getInstance().getCurrMainTaskId() == CLOSE_SUMMON_MAIN_TASK_ID) {
        HOTEL_MAIN_VIEW.close();
        EXTRACT_AWARD_VIEW.close();
    }
    // Copied out first, so that nothing is read from the view once it has been closed.
    const auto next = _args.itemIndex;
    closeView();
    if (next) sendStateEvent(HOTEL_EVENT.CONTINUE_SHOW_ITEM, *next);
}

AcquireHeroView::Targets AcquireHeroView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {getCloseBtn()});
}

}  // namespace gm
