/*
 * Builds the couple's page in two steps. Opening writes the spouse's name and the wedding date
 * from the marriage record and looks up the suit and ring the player wears. Figures, name tags and
 * item cells wait for the first SET_FRIEND_DETAIL_INFO event; later ones only rewrite the text. A
 * change of state to SINGLE closes the view. In the model and name arrays slot 0 is the man and
 * slot 1 the woman, while in the cell array slot 0 is the suit and slot 1 the ring.
 */
#include "screens/marry/couple_view.h"

#include <fmt/core.h>

#include "model/chitchat/chat_line.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/model_paths.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_routes.h"
#include "model/equipment/equipment_vo.h"
#include "model/friend/friend_routes.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_routes.h"
#include "platform/widgets/label.h"
#include "protocol/p10.pb.h"
#include "scene/plugin/nick_name.h"
#include "ui/icons/item_icon.h"
#include "ui/models/armature_ui.h"
#include "ui/models/effect.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Marry {
namespace {

constexpr char FG[] = "fg/";
constexpr int PROTAGONIST = 4;
constexpr int FASHION_TAB = 5;
constexpr int NAME_COLOUR = 5;
/// The layout's marks of each figure's feet and of where its name meets the other's: the man stands on the left.
constexpr std::array<const char*, 2> FEET{"manFeet", "womanFeet"};
constexpr std::array<const char*, 2> NAMES{"manName", "womanName"};
constexpr int FACING_RIGHT = 1;
constexpr int FACING_LEFT = -1;

MarryDataProxy& marriage() {
    return fw::getDataProxy<MarryDataProxy>();
}

std::string path(const char* name) {
    return std::string(FG) + name;
}

/// The suit's model, or the protagonist's of that sex and star.
std::string modelOf(int sex, int star, int suit) {
    // A suit of 0 means none is worn. That case, and a suit whose module is missing or not
    // positive, falls through to the plain model below.
    if (suit > 0) {
        if (const auto model = Pack::CheckItem::checkEquipModule(suit); model && *model > 0)
            return std::to_string(*model);
    }
    const auto plain = Util::getCharacterModel(PROTAGONIST, sex, Util::ModelType::BATTLE, star);
    // With no plain model either, the caller gets an empty name.
    return plain ? plain->id : std::string();
}

void soon() {
    prompts().toast("功能正在开发中，敬请期待！");
}

}  // namespace

CoupleView::CoupleView() : View(std::string(MARRY_COUPLE_VIEW.name), FullScreen) {
    // Sent from the constructor, so the request is already out when initialize first writes the
    // record; the binding and the event handler there write it again later.
    marriage().net().send38000();
}

CoupleView::~CoupleView() = default;

void CoupleView::initialize() {
    loadLayout("ui/new_marry_couple.json", Layer::Game);
    setModal(true);
    const auto& equipment = fw::getDataProxy<Equipment::EquipmentDataProxy>();
    // Looked up once, on opening. A null pointer stands for nothing worn, and buildModels and
    // fillCell both test for it.
    _suit = equipment.getCharacterFashionBySubType(Equipment::FASHION_TYPE::SUIT);
    _ring = equipment.getCharacterFashionBySubType(Equipment::FASHION_TYPE::RING);
    writeRecord();
    onTap(getCloseBtn(), &CoupleView::closeView);
    onTap(path("partnerInfo"), [] {
        // Without a spouse id the tap does nothing.
        if (const auto spouse = marriage().marryVo.coupleId) FRIEND_HERO_INFO_VIEW.open(*spouse);
    });
    onTap(path("privateChat"), [] {
        const MarryVo& couple = marriage().marryVo;
        if (!couple.coupleId) return;
        CHITCHAT_VIEW.open({.tabIndex = ChitchatConst::CHANNEL_CHAT,
                            .chaterInfo = Chitchat::ChaterInfo{*couple.coupleId, couple.coupleName}});
    });
    onTap(path("giveVit"), &soon);
    onTap(path("coupleWelfare"), &soon);
    // The present state is not handled on binding: the text has just been written, and only a
    // later change should rewrite it or close the view.
    bind(
        marriage().marryVo.marryState,
        [this](MarryState state) {
            if (state == MarryState::SINGLE) return closeView();
            writeRecord();
        },
        fw::CallNow::No);
    addEventHandler(GLOBAL_EVENT.SET_FRIEND_DETAIL_INFO, &CoupleView::onSpouseDetails);
}

pf::WidgetPtr CoupleView::getCloseBtn() {
    return child<pf::Widget>(path("closeBtn"));
}

void CoupleView::finalize() {
    // Any of these may still be null here: the view can close before the details arrive, and a
    // ring may be missing or have no effect.
    if (_ringEffect) _ringEffect->ui()->removeFromParent();
    for (auto& model : _models) {
        if (model) model->removeFromParent();
    }
    for (auto& name : _names) {
        if (name) name->finalize();
    }
    for (auto& cell : _cells) {
        if (cell) cell->finalize();
    }
}

// Only sets label texts, so it can run as often as the record changes.
void CoupleView::writeRecord() {
    const MarryVo& record = marriage().marryVo;
    child<pf::Label>(path("partnerName"))->setText(fmt::format("{}（{}）", record.coupleName, marriage().coupleDesc()));
    child<pf::Label>(path("anniversary"))->setText(marriage().marryDate());
}

void CoupleView::onSpouseDetails() {
    writeRecord();
    // exchange sets the flag and returns its old value: false on the first event, which goes on to
    // build, and true on later ones, which stop here. Without it a second event would lay another
    // pair of figures over the first.
    if (std::exchange(_detailsShown, true)) return;
    buildModels();
    fillCell("suit", _suit);
    fillCell("ring", _ring);
}

void CoupleView::buildModels() {
    const auto& me = Util::getCharacterVO();
    const MarryVo& record = marriage().marryVo;
    // The player's suit comes from the equipment and the spouse's from the marriage record, yet
    // both go through modelOf and so fall back in the same way.
    const Figure mine{modelOf(me.sex, me.starLevel, _suit ? _suit->templateId : 0), me.sex, me.name};
    const Figure spouse{modelOf(marriage().coupleSex(), record.coupleStarlv, record.coupleSuitId),
                        marriage().coupleSex(), record.coupleName};
    // Any sex but FEMALE counts as the man. A female player therefore puts her spouse in slot 0
    // and herself in slot 1.
    const bool iAmTheMan = me.sex != SEX::FEMALE;
    addFigure(0, iAmTheMan ? mine : spouse);
    addFigure(1, iAmTheMan ? spouse : mine);
    if (_ring) {
        // A ring without a positive module leaves _ringEffect null, which is what showsRingEffect
        // reports.
        if (const auto effect = Pack::CheckItem::checkEquipModule(_ring->templateId); effect && *effect > 0) {
            const auto area = child(path("coupleContainer"));
            const pf::Vec2 at = area->child("ringEffect")->position();
            _ringEffect = Plugin::Effect::addTo(*area, std::to_string(*effect), at, 2);
            _ringEffect->play();
        }
    }
}

// The slot decides the side, the facing and the layout marks; the figure brings only its model and
// name. For slot 0 that means manFeet, manName and a face to the right, towards the woman.
void CoupleView::addFigure(int slot, const Figure& figure) {
    auto& area = *child(path("coupleContainer"));
    const bool man = slot == 0;
    auto& model = _models[slot];
    model = Common::ArmatureUI::addTo(area, {.position = area.child(FEET[slot])->position()});
    model->setPlayAttackItvl(0);
    model->loadFromArmatureName(figure.model);
    model->setFaceDict(man ? FACING_RIGHT : FACING_LEFT);
    auto& name = _names[slot];
    name = std::make_unique<Plugin::NickName>();
    name->setName(figure.name);
    name->setColor(Common::UIStyle::fontColor(NAME_COLOUR).value_or(pf::colors::White));
    // The names meet between the two: the man's ends there, the woman's begins.
    name->setAnchorPoint({man ? 1.0 : 0.0, 0.5});
    name->ui()->setPosition(area.child(NAMES[slot])->position());
    area.addChild(name->ui());
}

void CoupleView::fillCell(const char* cell, const Pack::ItemPtr& worn) {
    const auto holder = child<pf::Widget>(path(cell));
    // An empty cell still answers a tap: it opens the equipment view on the fashion tab and closes
    // this one. A filled cell shows the item's information and leaves this view open.
    if (!worn) {
        onTap(holder, [this] {
            EQUIP_MAIN_VIEW.open({.tabIndex = FASHION_TAB});
            closeView();
        });
        return;
    }
    // Compared as a string_view because == on two char pointers would compare addresses, not text.
    auto& icon = _cells[std::string_view(cell) == "suit" ? 0 : 1];
    icon = Util::addCentred<Util::UIItemIcon>(*holder);
    icon->setItemId(worn->templateId);
    // The handler holds its own copy of the pointer, so it does not depend on this function's
    // reference, which is gone by the time of a tap.
    onTap(holder, [worn] {
        ITEM_INFO_VIEW.open({.templateId = worn->templateId, .item = *worn, .buttons = {PackConst::BTN_CLOSE}});
    });
}

}  // namespace gm::Marry
