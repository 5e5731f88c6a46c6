/*
 * Binds the row's widgets once and then refills them for whichever record the row is given. The
 * player lists go through showPlayer, which sets the badge or number, the name, the union and one
 * value; the king list fills the same labels itself and shows no rank. Badge and number are
 * created on first need and then kept, so every fill has to settle the visibility of both.
 */
#include "screens/rank/rank_render.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/player_links.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/rank/rank_data_proxy.h"
#include "model/soul_temple/soul_temple_records.h"
#include "model/union/union_activity_records.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/pools/image_pools.h"
#include "ui/text/rich_text_field.h"

namespace gm::Rank {
namespace {

constexpr double NAME_SIZE = 18;
constexpr int BADGES = 3;
constexpr double NUMBER_SCALE = 0.8;
const pf::Vec2 BADGE_AT{56, 28};

constexpr double NAME_X = 112;
constexpr double DATE_X = 24;
constexpr double ROW_MIDDLE = 28;

}  // namespace

RankRender::RankRender(pf::Widget& item)
    : _value(item.child<pf::Label>("panel/value")),
      _union(item.child<pf::Label>("panel/union")),
      _value1(item.child<pf::Label>("panel/value1")),
      _panel(item.child<pf::Widget>("panel")) {
    // The layout's own widget makes way for a rich text field, which takes over its name so that a
    // lookup still finds one Rank_Name.
    if (const auto layoutName = item.findChild("panel/Rank_Name")) layoutName->removeFromParent();
    _name = _panel->add<RichTextField>();
    _name->setName("Rank_Name");
    // Stays hidden until renderSoulTempleItem needs a second number.
    _value1->setVisible(false);
}

// Ranks 1 to 3 get a picture and the rest digits: index 2 loads rank_2.png, index 4 shows the
// number 4.
void RankRender::showBadge(int index) {
    const bool picture = index >= 1 && index <= BADGES;
    if (picture) {
        if (!_top3) {
            _top3 = _panel->add<pf::Image>();
            _top3->setName("imgTop3");
            _top3->setPosition(BADGE_AT);
        }
        _top3->setPicture(fmt::format("rank_{}.png", index));
    } else if (!_number) {
        _number = fw::ImageNumPool::getImageOutOfPool(fw::ImageNumPool::PATH_RED);
        _number->setScale(NUMBER_SCALE);
        _number->setAnchor({0.5, 0.5});
        _number->setPosition(BADGE_AT);
        _panel->addChild(_number);
    }
    // A reused row may hold both widgets: going from rank 2 to rank 7 without this would leave the
    // picture under the number.
    if (_top3) _top3->setVisible(picture);
    if (_number) {
        _number->setVisible(!picture);
        _number->setText(std::to_string(index));
    }
}

void RankRender::showName(Id64 id, const std::string& name) {
    // The player's own name carries no link; other names are wrapped by playerLink with their id.
    if (Util::getCharacterVO().isMe(id)) {
        _name->setPlayerText(name, RichTextField::DEF_WIDTH, NAME_SIZE, LCColor::BROWN);
    } else {
        _name->setText(playerLink(id, name), RichTextField::DEF_WIDTH, NAME_SIZE, LCColor::BROWN);
    }
    placeName(NAME_X);
}

// Reads the field's size, so it must run after the text is set. A field 20 high is placed at y =
// 28 + 10 = 38.
void RankRender::placeName(double x) {
    _name->setPosition({x, ROW_MIDDLE + _name->getSize().height / 2});
}

void RankRender::showPlayer(int index, Id64 id, const std::string& name, const std::string& guild, int value) {
    showBadge(index);
    showName(id, name);
    _union->setText(guild);
    _value->setText(std::to_string(value));
}

void RankRender::renderEstimateItem(const RankBaseVo& row, int index) {
    showPlayer(index, row.id, row.name, row.unionName, row.estimate);
}

void RankRender::renderLevelItem(const RankBaseVo& row, int index) {
    showPlayer(index, row.id, row.name, row.unionName, row.level);
}

// The labels change roles here: the date stands in the name field, further left as no rank
// precedes it, the king's name in the value label and the score in the union label.
void RankRender::renderKingItem(const Union::PreviousKing& row) {
    if (_top3) _top3->setVisible(false);
    if (_number) _number->setVisible(false);
    _name->setPlayerText(TimeText::formatTimeToDataII(row.time), RichTextField::DEF_WIDTH, NAME_SIZE, LCColor::BROWN);
    placeName(DATE_X);
    _value->setText(row.name);
    _union->setText(std::to_string(row.score));
}

void RankRender::renderSoulTempleItem(const SoulTempleRankVo& row, int index) {
    showPlayer(index, row.id, row.name, row.unionName, row.topStar);
    _value1->setVisible(true);
    _value1->setText(std::to_string(row.topLayer));
}

}  // namespace gm::Rank
