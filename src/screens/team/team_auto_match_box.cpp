/*
 * Edits a match goal as a draft and sends it in one request. _type, _lower and _upper start from
 * the team record and are changed by the drop-down list and the level picker; the record itself is
 * untouched, so cancelling just closes the box. One picker serves both limits, and opening it
 * closes the one before.
 */
#include "screens/team/team_auto_match_box.h"

#include <algorithm>

#include "model/core/prompts.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "platform/widgets/label.h"
#include "screens/team/team_texts.h"
#include "ui/choices/drop_down_list.h"
#include "ui/pickers/num_select.h"

namespace gm::Team {
namespace {

constexpr double DROP_DOWN_WIDTH = 200;
constexpr int DROP_DOWN_ORDER = 40;
constexpr int PICKER_ORDER = 50;
constexpr double PICKER_Y = 96;  ///< over the note, clear of the buttons

}  // namespace

TeamAutoMatchBox::TeamAutoMatchBox()
    : View(std::string(TEAM_AUTO_MATCH_BOX.name)), _proxy(fw::getDataProxy<TeamDataProxy2>()) {}

void TeamAutoMatchBox::initialize() {
    const TeamPtr team = _proxy.vo();
    if (!team) return closeView();
    // A team with type 0 starts on index 1, the first activity.
    _type = team->matchType() == 0 ? 1 : team->matchType();
    loadLayout("ui/new_team_auto_match.json");
    setModal(true);
    closeWithTeam(*this, team);
    onTap("bg/closeBtn", &TeamAutoMatchBox::closeView);
    onTap("bg/btnCancel", &TeamAutoMatchBox::closeView);
    onTap("bg/btnOk", &TeamAutoMatchBox::confirm);
    onTap("bg/level_below_bg", [this] { openPicker(false); });
    onTap("bg/level_upper_bg", [this] { openPicker(true); });
    _lowerText = child<pf::Label>("bg/level_below_bg/level_below");
    _upperText = child<pf::Label>("bg/level_upper_bg/level_upper");

    // On the frame, so that its options cover the rows below it.
    const auto bg = child("bg");
    const auto holder = child("bg/level_tips1");
    _activities = pf::make<DropDownList>(true, DROP_DOWN_WIDTH,
                                         makeHandle([this](const std::string&, int index) { _type = index; }));
    bg->addChild(_activities, DROP_DOWN_ORDER);
    std::vector<std::string> names;
    // The index chosen is sent as the type, so the names have to keep the order of activityList.
    for (const TeamActivityVo2& activity : _proxy.activityList) names.push_back(activity.name);
    _activities->setDataList(std::move(names));
    _activities->setSelectIndex(_type);
    // The holder's own origin, taken through world coordinates into those of the frame, the list's
    // parent.
    _activities->setPos(bg->toLocal(holder->toWorld({0, 0})));

    _lower = team->matchLvlMin();
    _upper = team->matchLvlMax();
    showLevels();
}

void TeamAutoMatchBox::finalize() {
    closePicker();
}

void TeamAutoMatchBox::showLevels() {
    _lowerText->setText(std::to_string(_lower));
    _upperText->setText(std::to_string(_upper));
}

void TeamAutoMatchBox::openPicker(bool upper) {
    closePicker();
    const auto bg = child("bg");
    // The layer takes every touch beside the picker's own, and closes the picker at its end.
    _pickerLayer = pf::make<pf::Widget>();
    _pickerLayer->setAnchor({0, 0});
    _pickerLayer->setSize(pf::DESIGN_SIZE);
    _pickerLayer->setPosition(bg->toLocal({0, 0}));
    _pickerLayer->setTouchEnabled(true);
    _pickerLayer->setOnTouch([this](const pf::Touch& touch) {
        // Put off by after, because closing at once would remove the layer while its own touch
        // handler is running.
        if (touch.isOver()) after(0, [this] { closePicker(); });
    });
    bg->addChild(_pickerLayer, PICKER_ORDER);

    const int start = std::min(upper ? _upper : _lower, MAX_LEVEL);
    // The upper limit is picked from the lower one upwards: with a lower limit of 30 it starts at
    // 30. The lower has no such tie to the upper, so 50 against an upper limit of 40 is possible
    // until confirm.
    const int lowest = upper ? std::max(_lower, MIN_LEVEL) : MIN_LEVEL;
    _picker = pf::make<Util::UINumSelect>(start, lowest);
    _picker->setMaxCount(MAX_LEVEL);
    _picker->setTitleTxt(upper ? "最高等级" : "最低等级");
    _pickerLayer->addChild(_picker);
    _picker->setPosition(_pickerLayer->toLocal(bg->toWorld({(bg->width() - 440) / 2, PICKER_Y})));
    _picker->setCallback(makeHandle([this, upper](int level) {
        (upper ? _upper : _lower) = level;
        showLevels();
    }));
}

// Also called with no picker open, hence the tests; the pointers are cleared so that a second call
// does nothing.
void TeamAutoMatchBox::closePicker() {
    if (_picker) _picker->finalize();
    if (_pickerLayer) _pickerLayer->removeFromParent();
    _picker = nullptr;
    _pickerLayer = nullptr;
}

void TeamAutoMatchBox::confirm() {
    // A range such as 50 to 40 holds no level: the box stays open with the full range and nothing
    // is sent. Equal limits pass.
    if (_lower > _upper) {
        prompts().toast(teamText(EMPTY_RANGE));
        _lower = MIN_LEVEL;
        _upper = MAX_LEVEL;
        return showLevels();
    }
    _proxy.net().send41018(_type, _lower, _upper);
    closeView();
}

}  // namespace gm::Team
