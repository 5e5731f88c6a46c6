/*
 * Lists the war's ranking from a shared answer, given on opening and replaced by each result
 * event. The row list asks for the count and has each row filled from the current answer, so
 * replacing the answer must be followed by a reload. A row looks up its award text through the
 * award and drop tables, and swaps its digits and rich text by node name, which lets the same row
 * be filled again.
 */
#include "screens/activity/mine_war_rank_view.h"

#include "model/core/global_events.h"
#include "model/pack/check_item.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/label.h"
#include "protocol/p22.pb.h"
#include "screens/activity/mine_war_texts.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_mine_warfare_award_table.h"
#include "ui/pools/image_pools.h"
#include "ui/text/rich_text_field.h"

namespace gm::Activity {
namespace {

constexpr double AWARD_WIDTH = 400;
constexpr double AWARD_FONT = 18;
constexpr double ABOVE_PLACEHOLDER = 18;
constexpr double DIGIT_SCALE = 0.7;
constexpr char AWARD_NAME[] = "awardText";
constexpr char DIGITS_NAME[] = "rankDigits";

// An id may be shared by rows of several types; only the one of type "rank" counts here.
const tables::MineWarfareAward* awardRow(int rank) {
    for (const auto* row : tables::where(&tables::MineWarfareAward::id, rank)) {
        if (row->type == "rank") return row;
    }
    return nullptr;
}

// The name serves as the key, so the old node goes before the new one takes it. A null node only
// removes.
void replaceChild(pf::Node& parent, const char* name, const pf::NodePtr& node) {
    if (const auto old = parent.findChild(name)) old->removeFromParent();
    if (!node) return;
    node->setName(name);
    parent.addChild(node);
}

}  // namespace

// Two lookups lead to the goods, rank to award and award to drop; if either fails, the text is
// empty. Each item is written as name*count with a space after it.
std::string mineAwardText(int rank) {
    const auto* award = awardRow(rank);
    const auto* drop = award ? tables::find(&tables::DropTemplate::id, award->drop_id) : nullptr;
    if (!drop) return "";
    std::string text = mineText(MINE_LINE::RANK_AWARDS);
    for (const auto& goods : drop->certain_drop) {
        text += Pack::CheckItem::checkName(goods.template_id) + "*" + std::to_string(goods.count) + " ";
    }
    return text;
}

// Both x positions are read before show moves the name label; read later, nameX could already hold
// the place of a player who is no leader.
MineRankRow::MineRankRow(pf::Widget& item)
    : item(item), nameX(item.child("name")->x()), awardX(item.child("awardDesc")->x()) {}

void MineRankRow::show(int rank, const p22::user_rank& entry) {
    const auto digits = fw::ImageNumPool::getImageOutOfPool(fw::ImageNumPool::PATH_RED, rank);
    digits->setScale(DIGIT_SCALE);
    digits->setPosition(item.child("rankAt")->position());
    replaceChild(item, DIGITS_NAME, digits);

    const bool leader = entry.status() != 0;
    item.child("kingFlag")->setVisible(leader);
    const auto name = item.child<pf::Label>("name");
    // Without the leader's flag, the name moves to the award column's x.
    name->setPosition({leader ? nameX : awardX, name->y()});
    name->setText(entry.name());  // another player's words, shown as typed
    name->setTextColor(campColor(entry.camp()));
    item.child<pf::Label>("number")->setText(std::to_string(entry.score()));

    const auto placeholder = item.child<pf::Label>("awardDesc");
    placeholder->setText("");
    const std::string award = mineAwardText(rank);
    // Clears the award left by an earlier fill, which would otherwise stay under a rank that has
    // none.
    if (award.empty()) return replaceChild(item, AWARD_NAME, nullptr);
    const auto field = std::make_shared<RichTextField>();
    field->setText(award, AWARD_WIDTH, AWARD_FONT, LCColor::WHITE);
    // The field's own height is added: a placeholder at y 20 and a text 24 high put it at 62.
    field->setPosition({placeholder->x(), placeholder->y() + ABOVE_PLACEHOLDER + field->getSize().height});
    replaceChild(item, AWARD_NAME, field);
}

MineWarfareRankView::MineWarfareRankView(const MineWarfareRankArgs& args)
    : View(std::string(MINE_WARFARE_RANK_VIEW.name)), _ranking(args.ranking) {}

void MineWarfareRankView::initialize() {
    loadLayout("ui/new_ninewarfare_rank_view.json");
    onTap("frame/closeBtn", &MineWarfareRankView::closeView);
    // The list counts rows from 1, the message from 0: row 1 shows ranks(0) as first place. With
    // no ranking the count is 0, so fill never reads a null answer.
    _list = Common::RowList<MineRankRow>::addTo(
        *child("frame/listview"),
        {.layout = "ui/new_ninewarfare_rank_row.json",
         .count = [this] { return rowCount(); },
         .fill = [this](MineRankRow& row, int index) { row.show(index, _ranking->ranks(index - 1)); }});
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK_RESULT, &MineWarfareRankView::updateInfo);
    _list->reload();
}

int MineWarfareRankView::rowCount() const {
    return _ranking ? _ranking->ranks_size() : 0;
}

void MineWarfareRankView::updateInfo(const p22::sc_22107& ranking) {
    // The view keeps its own copy, as the event only lends its message.
    _ranking = std::make_shared<p22::sc_22107>(ranking);
    _list->reload();
}

}  // namespace gm::Activity
