#include "screens/equipment/get_equip_tip_view.h"

#include "model/core/global_events.h"
#include "model/core/guide_pauses.h"
#include "model/core/prompts.h"
#include "model/hero/hero_info_events.h"
#include "platform/widgets/label.h"
#include "tables/t_item_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/ui_style.h"

namespace gm::Equipment {
namespace {

constexpr int DEFENCE_STYLE = 2;
constexpr int ICON_ORDER = 3;

/// By the put-on result code.
constexpr const char* PUT_ON_TEXTS[] = {
    "未知失败原因",
    "穿戴成功",
    "装备不存在",
    "等级不足",
    "性别不符",
    "职业不符",
    "装备已经穿戴了",
    "装备不可穿戴",
    "未出阵英雄不能穿戴装备",
    "该装备需为单身状态才可穿戴",
    "该装备需为已婚状态才可穿戴",
};
enum PutOnResult { PUT_ON = 1 };

bool isDefenceSlot(int slot) {
    return slot >= 2 && slot <= 4;
}

}  // namespace

// One name for every tip, not one for each item that every new tip hands to the open ones: either way a new tip
// replaces the open one, which releases its pauses before the new one takes its own.
GetEquipTipView::GetEquipTipView(GetEquipTipArgs args)
    : View(std::string(GET_EQUIP_TIP_VIEW.name)), _args(std::move(args)) {}

bool GetEquipTipView::isFitJob(int heroType, int slot) {
    return isDefenceSlot(slot) ? heroType == DEFENCE_STYLE : heroType != DEFENCE_STYLE;
}

void GetEquipTipView::initialize() {
    guidePauses().enableAll(false);
    addEventHandler(HERO_INFO_EVENT.PUT_ON_EQUIPMENT_RESULT, &GetEquipTipView::puOnEquipResult);
    loadLayout("ui/get_equip_tip.json");
    onTap("view/EquipBtn", &GetEquipTipView::putOn);
    onTap("view/CloseBtn", &GetEquipTipView::closeView);

    const auto name = child<pf::Label>("view/NameLab");
    if (const tables::ItemTemplate* item = _args.equipTempInfo) {
        name->setText(item->name);
        name->setTextColor(Common::UIStyle::qualityColor(item->quality));
        const auto view = child("view");
        _icon = pf::make<Util::UIItemIcon>();
        view->addChild(_icon, ICON_ORDER);
        const auto marker = child("view/PosLab");
        _icon->setPosition(marker->position() + marker->size().center());
        _icon->setItemId(item->template_id);
        _icon->playEffectByQuality(item->quality);
    }
}

pf::NodePtr GetEquipTipView::getPopAnimationNode() {
    return child("view");
}

void GetEquipTipView::finalize() {
    if (_icon) _icon->finalize();
    guidePauses().enableAll(true);
}

// The player's choice stands unless a hero fits the slot better: an empty slot first, then the weaker piece of one who
// fits. The new piece's power does not enter the choice.
const EquipCandidate& GetEquipTipView::getFitHeroId() const {
    const auto& candidates = _args.heroEquipInfos;
    const int slot = _args.equipType;
    const EquipCandidate* choice = &candidates.front();
    for (std::size_t index = 1; index < candidates.size() && index < 5; ++index) {
        const EquipCandidate& entry = candidates[index];
        const bool choiceFits = isFitJob(choice->heroType, slot);
        const bool entryFits = isFitJob(entry.heroType, slot);
        bool take = false;
        if (choice->fighting == 0) {
            take = entry.fighting == 0 && !choiceFits && entryFits;
        } else if (entry.fighting == 0) {
            take = true;
        } else if (choiceFits) {
            take = entryFits && entry.fighting < choice->fighting;
        } else {
            take = entryFits || entry.fighting < choice->fighting;
        }
        if (take) choice = &entry;
    }
    return *choice;
}

void GetEquipTipView::putOn() {
    if (_args.heroEquipInfos.empty()) return;
    const EquipCandidate& chosen = getFitHeroId();
    sendGlobalEvent(
        GLOBAL_EVENT.PUT_ON_EQUIPMENT,
        {.target_type = chosen.heroId == Id64{} ? 1 : 2, .target_id = chosen.heroId, .item_id = _args.equipId});
}

void GetEquipTipView::puOnEquipResult(int code) {
    if (code == PUT_ON) closeView();
    if (code >= 0 && code < static_cast<int>(std::size(PUT_ON_TEXTS))) prompts().toast(PUT_ON_TEXTS[code]);
}

}  // namespace gm::Equipment
