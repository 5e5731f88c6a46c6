/*
 * Lists the helpers held by the garden model and sends a plea to the one whose button is tapped.
 * On opening, the list is built, then bound to the model's sosList, and only then is 24007 sent,
 * so the view is already listening when the list changes. The rows read the model at the moment
 * they are filled; the view keeps no copy of its own.
 */
#include "screens/apple_garden/sos_view.h"

#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "platform/widgets/label.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::AppleGarden {
namespace {

DataProxy& garden() {
    return fw::getDataProxy<DataProxy>();
}

const std::vector<Target>& helpers() {
    return garden().appleGardenVo.sosList();
}

}  // namespace

SosItem::SosItem(pf::Widget& item)
    : widget(item), name(item.child<pf::Label>("Lab_Role_Name")), power(item.child<pf::Label>("Lab_ID_Val")) {}

void SosItem::show(const Target& target) {
    // A reused row still carries the head of the target it showed before, which has to end before
    // the next is added or the two would overlap.
    if (head) head->finalize();
    head = Util::addCentred<Util::UIHeroIcon>(*widget.child("Head"), CareerSex{target.career, target.sex});
    head->setLevel(target.lvl);
    head->setQuality(target.quality);
    name->setText(target.name);
    name->setTextColor(Common::UIStyle::qualityColor(target.quality));
    power->setText(std::to_string(target.estimate));
}

SosView::SosView() : View(std::string(APPLE_SOS_VIEW.name), FullScreen) {}

void SosView::initialize() {
    View::initialize();
    loadLayout("ui/new_sos_list_view.json", Layer::Game);
    setModal(true);
    _list = Common::RowList<SosItem>::addTo(
        *child("View/list"), {
                                 .layout = "ui/new_sos_item.json",
                                 .count = [] { return static_cast<int>(helpers().size()); },
                                 .fill = [](SosItem& row, int index) { row.show(helpers().at(index - 1)); },
                                 .setUp =
                                     [this](SosItem& row) {
                                         // The row may stand for another helper by the time it is
                                         // tapped, so its index is asked of the list at the tap
                                         // and not kept from the set-up.
                                         row.widget.child<pf::Widget>("Btn_Sos")->setOnTap(makeHandle([this, &row] {
                                             if (const auto index = _list->indexOf(row.widget)) askHelp(*index);
                                         }));
                                     },
                             });
    bind(garden().appleGardenVo.sosList, [this] {
        _list->rebuild();
        _list->jumpToItemByIndex(1);
    });
    onTap(getCloseBtn(), &SosView::closeView);
    onTap("PanelGray", &SosView::closeView);
    garden().appleGardenNet().send_24007();
}

pf::NodePtr SosView::getPopAnimationNode() {
    return child("View");
}

pf::WidgetPtr SosView::getCloseBtn() {
    return child<pf::Widget>("View/close");
}

void SosView::finalize() {
    if (_list) _list->finalize();
}

// Takes the list's index, counted from 1. With three helpers 1 to 3 pass, and 3 asks helpers()[2].
// While a cooldown remains, the player gets the waiting time as a toast and no plea is sent.
void SosView::askHelp(int index) {
    if (index < 1 || index > std::ssize(helpers())) return;
    const int cooldown = garden().appleGardenVo.masterVo.sosCd();
    if (cooldown > 0) return prompts().toast("还需要" + TimeText::formatDDMM(cooldown) + "才能进行求救，请稍等！");
    garden().appleGardenNet().send_24008(helpers()[index - 1].id);
}

}  // namespace gm::AppleGarden
