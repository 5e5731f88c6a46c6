#include "screens/gift/use_gift_view.h"

#include <fmt/core.h>

#include "model/core/guide_pauses.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/label.h"
#include "protocol/p14.pb.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Gift {

UseGiftView::UseGiftView(const Pack::GainTip& item)
    : View(std::string(USE_GIFT_VIEW.name)), _templateId(item.templateId) {}

void UseGiftView::initialize() {
    // A pack bought or won just before a guided step may open over its target: the guide waits for the answer.
    guidePauses().enableGuide(false);
    // The next gains would float over the pack's name; the next pack waits for this one to be answered.
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(true);
    loadLayout("ui/new_giftuse.json");
    // It holds the guide and the gains until answered, so nothing under it may be touched meanwhile.
    setModal(true);
    onTap("Panel/ButtonUse", &UseGiftView::useOne);
    onTap("Panel/ButtonCancel", &UseGiftView::closeView);
    child<pf::Label>("Panel/LabelDesc")
        ->setText(fmt::format("您获得了“{}”，是否立即使用？", Pack::CheckItem::checkName(_templateId)));

    const auto icon = Util::addCentred<Util::UIItemIcon>(*child("Panel/slot"));
    icon->setItemId(_templateId);
    icon->setCount(1);
    icon->setHasTip(true);
}

void UseGiftView::finalize() {
    guidePauses().enableGuide(true);
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(false);
}

void UseGiftView::useOne() {
    const Pack::ItemList packs = fw::getDataProxy<Pack::PackDataProxy>().getItemByTemplateId(_templateId);
    if (packs.empty()) return;
    p14::cs_14004 request;
    packs.front()->id.writeTo(*request.mutable_id());
    request.set_num(1);
    send(request);
    closeView();
}

}  // namespace gm::Gift
