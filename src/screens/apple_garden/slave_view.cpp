/*
 * Shows the garden of a player who works for a master: the master's name and picture, the player's
 * own picture and the worker's buttons. refreshState binds the master's values on showing and
 * releases them on hiding. The two cooldowns tick in different ways: the help time is counted down
 * in the model's own value, the other in a field here, which maiMeng also reads to refuse an early
 * tap.
 */
#include "screens/apple_garden/slave_view.h"

#include <algorithm>

#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/player_links.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/hero/hero_routes.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/text/rich_text_field.h"

namespace gm::AppleGarden {
namespace {

const pf::Vec2 AWAY{9999, 9999};
constexpr double NAME_WIDTH = 410;
constexpr double NAME_SIZE = 18;

std::shared_ptr<pf::Image> addPicture(pf::Widget& holder, const std::string& picture) {
    const auto image = holder.add<pf::Image>(picture);
    image->setPosition(holder.size().center());
    // Both pictures made here are given a tap by their callers.
    image->setTouchEnabled(true);
    return image;
}

}  // namespace

SlaveView::SlaveView(pf::Widget& panel, DataProxy& model)
    : _model(model),
      _slave(panel.child<pf::Widget>("Pan_Slave")),
      _helpTime(_slave->child<pf::Label>("Btn_Sos/Lab_Time")),
      _maiMengTime(_slave->child<pf::Label>("Btn_MaiMeng/Lab_Time")) {
    _masterName = _slave->child<pf::Widget>("Img_Master_Bg")->add<RichTextField>();
    _slave->child<pf::Widget>("Btn_HuDun")->setOnTap(makeHandle([this] { _model.askOpenShield(); }));
    _slave->child<pf::Widget>("Btn_Sos")->setOnTap([] { APPLE_SOS_VIEW.open(); });
    _slave->child<pf::Widget>("Btn_FanKang")->setOnTap(makeHandle([this] { _model.appleGardenNet().send_24009(); }));
    _slave->child<pf::Widget>("Btn_MaiMeng")->setOnTap(makeHandle(&SlaveView::maiMeng));
}

void SlaveView::refreshState(bool show) {
    if (show) {
        _slave->setPosition({0, 0});
        // Keeps repeated showing from binding the values twice; finalize clears the flag.
        if (!_bound) {
            _bound = true;
            MasterVo& master = _model.appleGardenVo.masterVo;
            bind(master.masterName, &SlaveView::refreshMasterName);
            bind(master.masterSex, &SlaveView::refreshMasterModel);
            bind(master.sosCd, &SlaveView::onTickHelpTime);
            bind(master.maiMengCd, &SlaveView::onTickMaiMengTime);
        }
        // Made once and kept through later hiding, so the sex is read at the first showing.
        if (!_ownPicture) {
            const int sex = Util::getCharacterVO().sex;
            _ownPicture = addPicture(*_slave->child<pf::Widget>("Self"), "apple_slave_" + std::to_string(sex) + ".png");
            _ownPicture->setOnTap([] { HERO_MAIN_PANEL.open(); });
        }
    } else {
        // The garden keeps the panel while another view shows: off the screen, it catches no touches.
        _slave->setPosition(AWAY);
        finalize();
    }
    _slave->setVisible(show);
}

void SlaveView::finalize() {
    unbindAll();
    _bound = false;
    _helpTimer.invalidate();
    _maiMengTimer.invalidate();
}

void SlaveView::refreshMasterName() {
    const MasterVo& master = _model.appleGardenVo.masterVo;
    // Without a master's id there is nobody to link to, and the text stays as it was.
    if (master.masterId == Id64{}) return;
    _masterName->setText(playerLink(master.masterId, master.masterName(), "3"), NAME_WIDTH, NAME_SIZE);
    const auto plate = _slave->child<pf::Widget>("Img_Master_Bg");
    // Set after the text, whose used width it needs: on a plate 200 by 40, a text 120 by 20 gets x
    // = 40 and y = 30.
    _masterName->setPosition(
        {(plate->width() - _masterName->usedWidth()) / 2, (plate->height() + _masterName->getSize().height) / 2});
}

void SlaveView::refreshMasterModel(int sex) {
    if (sex == 0) return;
    const std::string picture = "apple_master_" + std::to_string(sex) + ".png";
    if (_masterPicture) return _masterPicture->setPicture(picture);
    _masterPicture = addPicture(*_slave->child<pf::Widget>("Master"), picture);
    // The id is read at the tap, so the one picture stays right when the master changes.
    _masterPicture->setOnTap(makeHandle(
        [this] { Util::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, _model.appleGardenVo.masterVo.masterId); }));
}

void SlaveView::onTickHelpTime() {
    // tickHelp writes to the value this handler is bound to, so a tick may lead back here; the
    // running timer is then left alone.
    if (_helpTimer.isRunning()) return;
    _helpTimer = every(1, &SlaveView::tickHelp);
}

void SlaveView::tickHelp() {
    auto& cooldown = _model.appleGardenVo.masterVo.sosCd;
    // A count of 2 shows 1, and the next tick blanks the label.
    const int left = std::max(cooldown(), 0) - 1;  // a server count at the lowest int has no one less
    if (left <= 0) {
        // Written while the timer still counts as running; after invalidate, the write could start
        // it again through onTickHelpTime.
        cooldown = 0;
        _helpTime->setText("");
        _helpTimer.invalidate();
        return;
    }
    _helpTime->setText(TimeText::formatMMSS(left));
    cooldown = left;
}

// Starts the count one lower, 60 becoming 59; a running timer just goes on from the new number.
void SlaveView::onTickMaiMengTime(int seconds) {
    _maiMengSeconds = std::max(seconds, 0) - 1;  // a server count at the lowest int has no one less
    if (_maiMengTimer.isRunning()) return;
    _maiMengTimer = every(1, &SlaveView::tickMaiMeng);
}

void SlaveView::tickMaiMeng() {
    const auto step = stepCountdown(_maiMengSeconds, &TimeText::formatMMSS);
    _maiMengTime->setText(step.text);
    _maiMengSeconds = step.next;
    if (step.ended) _maiMengTimer.invalidate();
}

void SlaveView::maiMeng() {
    if (_maiMengSeconds > 0) return prompts().toast("不要这么迫不及待的卖萌呀，你还要准备一下呢！");
    _model.appleGardenNet().send_24013();
}

}  // namespace gm::AppleGarden
