/*
 * Builds one list row per battle report, up to a fixed number, from the data handed over when the
 * view is opened. The free functions turn a report into its sentence, cup text and result picture,
 * and addRow places these in the row's layout. Attack and defence are told apart by the sign of
 * the essence value alone, and that choice decides wording, picture and which of two value panels
 * is shown. Tapping a replay link only sends a global event with the replay's key.
 */
#include "screens/arena/defiant_record_view.h"

#include "model/arena/arena_events.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/view_lists.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "protocol/p23.pb.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"

namespace gm::DefiantRecord {
namespace {

constexpr int WON = 1;

// Essence above 0 marks the player's own challenge, and 0 or less a challenge against him. addRow
// repeats this test for its panels, so both must change together.
bool isDefence(const p23::Report& report) {
    return report.elite() <= 0;
}

std::string qualityEscape(int quality) {
    static constexpr const char* ESCAPES[] = {"#W", "#G", "#B", "#P", "#O", "#R"};
    // Quality 1 gives "#W" and 6 gives "#R"; a value outside 1 to 6, such as 0 or 7, falls back to
    // "#W" instead of reading past the array.
    return quality >= 1 && quality <= 6 ? ESCAPES[quality - 1] : "#W";
}

}  // namespace

std::string cupText(int score) {
    return score >= 0 ? "+" + std::to_string(score) : std::to_string(score);
}

/// The opponent's name is his own words: it goes into the markup escaped.
Sentence sentenceOf(const p23::Report& report) {
    const bool won = report.is_win() == WON;
    const std::string name = report.enemy_name();
    // Only the name is escaped, since the colour code before it has to stay markup. The plain text
    // takes the raw name, because escape characters would falsify the measured width.
    const std::string quality = qualityEscape(report.enemy_quality()) + escapeMarkup(name);
    if (isDefence(report)) {
        return won ? Sentence{quality + "#n挑战你，#Y你获胜了！#n", name + "挑战你，你获胜了！"}
                   : Sentence{quality + "#n挑战你，#K你失败了！#n", name + "挑战你，你失败了！"};
    }
    return won ? Sentence{"你挑战" + quality + "#n#Y获胜了！#n", "你挑战" + name + "获胜了！"}
               : Sentence{"你挑战" + quality + "#n#K失败了！#n", "你挑战" + name + "失败了！"};
}

std::string resultPicture(const p23::Report& report) {
    const bool won = report.is_win() == WON;
    if (isDefence(report)) return won ? "def_success.png" : "def_fail.png";
    return won ? "att_success.png" : "att_fail.png";
}

}  // namespace gm::DefiantRecord

namespace gm {

DefiantRecordView::DefiantRecordView(DefiantRecordArgs args)
    : View(std::string(DEFIANT_RECORD_VIEW.name)), _args(std::move(args)) {}

void DefiantRecordView::initialize() {
    View::initialize();
    loadLayout("ui/new_dueltemple_grand_history.json");
    const auto back = child("frame/Button_Return");
    back->setVisible(!_args.hideReturn);
    onTap(back, &DefiantRecordView::closeView);
    onTap("frame/Button_Close", [this] {
        // Without a return button this view closes alone; otherwise the close button shuts the
        // whole list of main state views, and the return button closes just this one.
        if (_args.hideReturn) return closeView();
        GlobalViewCtl::closeMainStateViewList();
    });
    child<pf::ListView>("frame/ListView_Item")->setBounces(false);
    initData();
}

void DefiantRecordView::initData() {
    // Absent data counts as zero reports, so the empty-list hint appears and the loop never
    // touches the null pointer.
    const int count = _args.viewData ? _args.viewData->reports_size() : 0;
    child("frame/LabelTips")->setVisible(count == 0);
    for (int index = 0; index < count && index < SHOWN; ++index) addRow(_args.viewData->reports(index));
}

void DefiantRecordView::addRow(const p23::Report& report) {
    const auto list = child<pf::ListView>("frame/ListView_Item");
    const auto row = pf::loadLayout("ui/new_history_item.json");
    // The row joins the list only at the end of this method, so the count is still that of the
    // earlier rows and the first row becomes "record1".
    row->setName("record" + std::to_string(list->itemCount() + 1));
    const auto panel = row->child<pf::Widget>("frame_layer");
    panel->child<pf::Image>("Image_Result")->setPicture(DefiantRecord::resultPicture(report));

    const auto replay = panel->child<pf::Label>("Label_Check");
    const std::string key = report.replay();
    Util::setShown(replay, !key.empty());
    replay->setOnTap(makeHandle([key] {
        if (key.empty()) return prompts().toast("战报记录已清除");
        fw::sendGlobalEvent(ARENA.ASK_RECORD_REPLAY, key);
    }));
    panel->child<pf::Label>("Label_Time")->setText(TimeText::passTime(report.time()).text);

    const auto place = panel->child<pf::Widget>("Label_Content");
    const auto sentence = DefiantRecord::sentenceOf(report);
    const auto field = pf::make<RichTextField>();
    field->setText(sentence.rich, DefiantRecord::SENTENCE_WIDTH, DefiantRecord::SENTENCE_SIZE, LCColor::WHITE, 1);
    // White and yellow words on the row's light wood read only with a dark edge, as the other light labels have.
    field->setOutline(*Common::UIStyle::outlineColor(1), DefiantRecord::SENTENCE_OUTLINE);
    // The offset is half the field's own height, which is known only once text, width and size are
    // set.
    field->setPosition({place->x(), place->y() + field->getSize().height / 2});
    panel->addChild(field);

    const bool attack = report.elite() > 0;
    const auto shown = panel->child<pf::Widget>(attack ? "Type1" : "Type2");
    panel->child("Type1")->setVisible(attack);
    panel->child("Type2")->setVisible(!attack);
    const auto cups = shown->child<pf::Label>("CupVal");
    cups->setText(DefiantRecord::cupText(report.score()));
    cups->setTextColor(report.score() >= 0 ? DefiantRecord::GAIN_COLOR : DefiantRecord::LOSS_COLOR);
    if (attack) shown->child<pf::Label>("JinhuaVal")->setText("+" + std::to_string(report.elite()));
    // The value panel follows the end of the sentence: with the label at x 100 and plain words 250
    // wide it stands at 350. Measuring the rich text would count its colour codes too.
    shown->setX(place->x() + RichTextField::getWordSize(sentence.plain, DefiantRecord::SENTENCE_SIZE).width);
    list->addItem(row);
}

}  // namespace gm
