#include "screens/star/star_hero_item.h"

#include <cmath>

#include "model/core/character_vo.h"
#include "model/core/hero_vo.h"
#include "model/core/util.h"
#include "platform/engine.h"
#include "platform/widgets/label.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/hero_type_icon.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Star {

DragHandle::Decision DragHandle::decide(const pf::Touch& touch) const {
    if (_decision != Decision::Undecided || !_draggable) return _decision;
    const pf::Vec2 travel = touch.position - touch.start;
    const double along = std::abs(travel.y);
    const double across = std::abs(travel.x);
    // A mouse may report a quick drag in a few long moves, one of which passes both distances: the way it went
    // passed first the one that it goes further along.
    if (along > DECIDE_DISTANCE && across > DECIDE_DISTANCE)
        return across > along ? Decision::Dragging : Decision::Scrolling;
    if (along > DECIDE_DISTANCE) return Decision::Scrolling;
    if (across > DECIDE_DISTANCE) return Decision::Dragging;
    return Decision::Undecided;
}

bool DragHandle::wantsDrag(const pf::Touch& touch) const {
    // The row keeps an undecided touch: the list would take it after its own few points along itself, so that a
    // sideways drag that drifts by ten points as it goes scrolled instead.
    const Decision decision = decide(touch);
    return decision == Decision::Dragging || (decision == Decision::Undecided && _draggable);
}

void DragHandle::handleTouch(const pf::Touch& touch) {
    switch (touch.phase) {
        case pf::TouchPhase::Began: _decision = Decision::Undecided; return;
        case pf::TouchPhase::Moved: {
            const std::int64_t frame = pf::Engine::current().frameCount();
            if (std::exchange(_lastMoveFrame, frame) == frame) return;
            _decision = decide(touch);
            if (isDragging() && _callbacks.move) _callbacks.move(touch.position);
            return;
        }
        case pf::TouchPhase::Ended:
            if (isDragging() && _callbacks.drop) {
                _decision = Decision::Undecided;
                _callbacks.drop(touch.position);
            }
            _decision = Decision::Undecided;
            return;
        case pf::TouchPhase::Cancelled:
            // A cancelled touch (the game left the foreground) is no drop: it asks for nothing, and the model goes.
            if (isDragging() && _callbacks.cancel) _callbacks.cancel();
            _decision = Decision::Undecided;
            return;
    }
}

StarHeroItem::StarHeroItem(pf::Widget& item)
    : widget(item),
      view(item.child<pf::Widget>("View")),
      iconCell(item.child<pf::Widget>("View/IconCell")),
      name(item.child<pf::Label>("View/Name")),
      level(item.child<pf::Label>("View/Level")) {
    const auto background = item.child<pf::Widget>("View/ImgBg");
    handle = pf::make<DragHandle>(background->size());
    handle->setAnchor({0.5, 0.5});
    handle->setPosition(background->position());
    handle->setName("drag");
    view->addChild(handle);
}

void StarHeroItem::show(const Hero::Fighter& shown, bool deployed) {
    fighter = shown;
    const auto* hero = shown.isMe() ? nullptr : Util::getHeroInfo(shown.hero()->templateId);
    name->setText(shown.name());
    name->setTextColor(Common::UIStyle::qualityColor(shown.quality()));
    level->setText("Lv." + std::to_string(shown.level()));
    widget.setName(shown.isMe() ? "hero_me" : "hero_" + std::to_string(shown.hero()->templateId));

    if (const auto old = view->findChild("HeroType")) old->removeFromParent();
    auto type = pf::make<Util::UIHeroTypeIcon>(shown.style());
    type->setName("HeroType");
    type->setPosition({205, 30});
    type->setZOrder(2);
    view->addChild(type);

    iconCell->removeAllChildren();
    std::shared_ptr<Util::UIHeroIcon> icon;
    if (shown.isMe()) {
        const auto& player = Util::getCharacterVO();
        icon = pf::make<Util::UIHeroIcon>(CareerSex{player.career, player.sex});
    } else {
        icon = pf::make<Util::UIHeroIcon>(shown.hero()->templateId);
    }
    iconCell->addChild(icon);
    icon->setPosition(iconCell->size().center());
    icon->setScale(0.9);
    icon->setQuality(shown.quality());
    icon->setStar(shown.star());
    icon->setOnFight(deployed);
    if (hero) icon->setRace(hero->race);
    if (shown.contractOwner().low > 0) {
        auto mark = UiFactory::createImage("qianyuebiaoji.png", {.x = 197, .y = 67});
        mark->setZOrder(1);
        iconCell->addChild(mark);
    }
    handle->setDraggable(!deployed);
}

}  // namespace gm::Star
