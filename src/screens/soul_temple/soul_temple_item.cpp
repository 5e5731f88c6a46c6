/*
 * Shows one wave's record on a back and a front widget and is refilled through setInfo whenever
 * the record changes. A refill drops the old model, builds a new one only for an unbeaten wave,
 * works out the power for the current layer and lets showState choose the panels. The model and
 * the stars belong to the item, so finalize ends them before it takes both widgets off their
 * parent.
 */
#include "screens/soul_temple/soul_temple_item.h"

#include "model/soul_temple/soul_temple_data_proxy.h"
#include "platform/widgets/label.h"
#include "tables/t_monster_group_template_table.h"
#include "tables/t_soul_temple_table.h"
#include "ui/gauges/stars.h"
#include "ui/models/armature_ui.h"
#include "ui/node_helpers.h"

namespace gm {
namespace {

constexpr int STARS = 3;
constexpr double STAR_PITCH = 34;

}  // namespace

SoulTempleItem::SoulTempleItem(int index, pf::WidgetPtr back, pf::WidgetPtr front)
    : _index(index), _back(std::move(back)), _front(std::move(front)) {
    // The wave number in the names tells apart widgets cloned from the same template.
    _back->setName("wave" + std::to_string(index));
    _front->setName("waveFront" + std::to_string(index));
}

pf::WidgetPtr SoulTempleItem::battleButton() const {
    return _front->child<pf::Widget>("btnBattle");
}

void SoulTempleItem::setInfo(const SoulTempleMonsterVo& info) {
    _info = info;
    // The last record's model goes first, or refills would pile up models; a wave beaten since
    // then gets no new one.
    if (_model) _model->finalize();
    _model = nullptr;
    const auto& proxy = fw::getDataProxy<SoulTempleDataProxy>();
    // A record whose id has no group, such as an empty one, gets no model and a power of 0.
    const auto* group = tables::find(&tables::MonsterGroupTemplate::id, info.id);
    if (group && state() == SoulTempleMonsterVo::STATE::LOSE) showModel(group->pic);
    const int layer = proxy.curLayer().value_or(0);
    const int power = group ? SoulTempleDataProxy::getBuffMonsterEstimate(layer, _index, group->estimate) : 0;
    _front->child<pf::Label>("lostPanel/powerVal")->setText("战斗力:" + std::to_string(power));

    // Built on the first fill and kept; later fills only change how many stars are open.
    if (!_stars) {
        const auto place = _front->child<pf::Widget>("wonPanel/stars");
        _stars = place->add<Util::UIStar>(STARS, STAR_PITCH);
        _stars->centreOn(place->size().center());
    }
    _stars->setOpen(info.star);
    showState();

    const auto soul = _front->child<pf::Label>("wonPanel/soulVal");
    soul->setText("");
    // Shows the points of the award entry whose star count equals the wave's. Without a match the
    // text stays empty, which also hides the caption below.
    if (const auto* floor = SoulTempleDataProxy::getLayerCfg(layer)) {
        for (const auto& award : floor->soul_award_info) {
            if (award.stars == info.star) soul->setText(std::to_string(award.points));
        }
    }
    _front->child("wonPanel/soulCaption")->setVisible(!soul->text().empty());
}

void SoulTempleItem::showModel(const std::string& modelName) {
    _model = Common::ArmatureUI::addTo(*_back->child<pf::Widget>("model"));
    _model->loadFromArmatureName(modelName);
}

void SoulTempleItem::showState() {
    const bool beaten = state() != SoulTempleMonsterVo::STATE::LOSE;
    _front->child("wonPanel")->setVisible(beaten);
    _back->child("flag")->setVisible(beaten);
    _front->child("lostPanel")->setVisible(!beaten);
    const auto button = battleButton();
    // A wave beaten with fewer than three stars keeps its button and can be fought again.
    const bool open = state() != SoulTempleMonsterVo::STATE::THREE_STAR_PASS;
    Util::setShown(button, open);
}

void SoulTempleItem::finalize() {
    if (_model) _model->finalize();
    _model = nullptr;
    if (_stars) _stars->finalize();
    _stars = nullptr;
    _back->removeFromParent();
    _front->removeFromParent();
    endScope();
}

}  // namespace gm
