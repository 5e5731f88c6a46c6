/*
 * Shows the player's guild on a card and carries out what the player may do with the guild from
 * there. The constructor lays the card out and binds the guild record's fields to the show
 * methods, so a changed value redraws its own part. A tap on the management button goes through
 * onTouchManager either straight to quit or to a menu, whose chosen index chooseEntry turns into
 * an action. Requests go out through the proxy's net, and the dialogs ask again whether the player
 * still has a guild before they send one.
 */
#include "screens/union/my_union_info.h"

#include <cmath>

#include <fmt/core.h>

#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "model/core/character_vo.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/core/word_filter.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/layout/layout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "screens/union/union_main_view.h"
#include "ui/choices/button_list.h"
#include "ui/dialogs/message_box.h"
#include "ui/icons/union_icon.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"
#include "ui/text/rich_phrase_lines.h"
#include "ui/text/rich_text_field.h"
#include "ui/tips/item_info_box.h"
#include "ui/tips/simple_tip.h"
#include "ui/ui_factory.h"

namespace gm::Union {
namespace {

constexpr double REFRESH_SECONDS = 300;
constexpr int DECLARATION_CHARACTERS = 28;
constexpr double DECLARATION_WIDTH = 270;
constexpr double DECLARATION_SIZE = 20;
constexpr int DECLARATION_LINES = 2;
// A modulus, not a count: an id of 1234567 is shown as 34567, and one of 1200034 as 34, since
// leading zeros are not restored.
constexpr int SHOWN_ID_DIGITS = 100000;
constexpr double OPEN_DELAY = 0.4;

// Null while the player has no guild. The show methods read the result without a check, so they
// need a guild; a callback that may run later asks hasUnion first.
MyUnionPtr guild() {
    return unionProxy().myUnion();
}

// Gives 0 both without a guild and when the guild's list has no entry for the player.
int myJob() {
    const auto me = guild() ? guild()->myMember() : nullptr;
    return me ? me->job() : 0;
}

/// A new member has no menu of his own, but may leave.
Config::Menu menuOfMyJob() {
    Config::Menu menu = Config::privilegeMenu(myJob(), guild() && guild()->waitDismiss());
    if (menu.actions.empty()) return {{Config::PVT_QUIT}, {"退出公会"}};
    return menu;
}

// The buttons are numbered from 1 in the order given here, so callers take 1 as OK and other
// values as a refusal. Changing the order of the buttons would turn the answers round.
void ask(std::string title, std::string text, std::function<void(int button)> onAnswer) {
    prompts().confirm({.text = std::move(text),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = [onAnswer](const Answer& answer) { onAnswer(answer.button); },
                       .title = std::move(title)});
}

}  // namespace

// The first test also keeps expMax = 0 from dividing, as long as exp is not negative.
std::string expPercentText(int exp, int expMax) {
    if (exp >= expMax) return "100%";
    // Widened to double before multiplying, because exp × 10000 would overflow an int from about
    // 215,000 upwards. For 1 of 3 this gives 3333, hence "33.33%".
    const double hundredths = std::floor(static_cast<double>(exp) * 10000 / expMax);
    std::string text = fmt::format("{:.2f}", hundredths / 100);
    while (text.back() == '0') text.pop_back();
    // The loop above stops at the point, so the zeros of the whole part survive: 1 of 2 goes from
    // "50.00" to "50." and then "50".
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

// Cuts to a whole percent and then lifts small values: 57 of 200 gives 28, while 5 of 200 gives 2
// and is drawn as 10. The text beside the bar still tells the true share.
double expBarPercent(int exp, int expMax) {
    if (exp >= expMax) return 100;
    constexpr double LEAST = 10;
    return std::max(LEAST, std::floor(static_cast<double>(exp) * 100 / expMax));
}

// The badge and the declaration field are created before the bindings, whose handlers use them.
// The guild must already exist, since its record is read here.
MyUnionInfo::MyUnionInfo(pf::Widget& panelLayer, UnionMainView& window) : UnionPanel(panelLayer), _window(&window) {
    // Above the tab's own panel, where the window's layout marks it.
    adopt(pf::loadLayout("ui/new_unioninfo.json"), panelLayer.child("infoAt")->position());
    _badge = Util::addCentred<UnionIcon>(*root()->child("ImageTop/badge"));
    const auto area = root()->child<pf::Widget>("ImageDesc");
    _declaration = area->add<RichTextField>();
    const auto source = root()->child("ImageTop/expSource");
    const auto link = UiFactory::createUnderLineText("经验来源", {.wordColor = LCColor::GREEN});
    source->addChild(link);
    link->setPosition(0, source->height() / 2 + link->getSize().height / 2);
    // The link stores this callback, so a shared pointer to itself in the capture would form a
    // cycle and keep the link alive for good.
    link->setOnTextTap([weakLink = std::weak_ptr(link)] {
        if (const auto shown = weakLink.lock()) Common::ItemInfoBox::newpopup(EXP_ID, shown.get());
    });

    root()->child<pf::Widget>("ButtonManager")->setOnTap(makeHandle([this] { onTouchManager(); }));
    area->setOnTap([] {
        // The card cuts the declaration to fit, so the tap shows the full text. It is escaped here
        // too, because a player wrote it and its signs must not act as markup.
        Common::TipBox::show(
            {.text = escapeMarkup(guild()->desc(), PLAYER_TEXT), .buttons = {BUTTON::OK}, .title = "公会宣言"},
            popupParent(fw::Layer::Popup));
    });
    const auto bar = root()->child<pf::Widget>("ImageTop/ProgressBar");
    bar->setTouchEnabled(true);
    bar->setOnTouch(makeHandle([this](const pf::Touch& touch) {
        if (touch.phase == pf::TouchPhase::Ended) showExpTip(touch.position);
    }));

    const auto& record = *guild();
    label("ImageTop/LabelWaitDismiss")->setText("（待解散）");
    bind(record.waitDismiss, [this](bool waiting) { label("ImageTop/LabelWaitDismiss")->setVisible(waiting); });
    // The button depends on the player's office and on the waiting applicants, so both bindings
    // lead to showManager.
    if (const auto me = record.myMember()) bind(me->job, [this] { showManager(); });
    bind(record.desc, &MyUnionInfo::showDeclaration);
    bind(record.exp, [this] { showExp(); });
    // A new level changes the label and may come with a new expMax, which is a plain field without
    // a binding, so the whole experience block is drawn again.
    bind(record.lvl, [this] { showExp(); });
    bind(record.applyList, [this] { showManager(); });
    bind(record.memberList, [this](const MemberList& members) { showName(static_cast<int>(members.size())); });
    bind(record.iconId, [this](int iconId) { _badge->setIconId(iconId); });
    bind(record.shortName, [this](const std::string& shortName) { _badge->setDesc(shortName); });

    // Asks again every five minutes while the timer is held; the call below makes the first
    // request without that wait.
    _refresh = every(REFRESH_SECONDS, [] { unionProxy().net().send33011(); });
    unionProxy().net().send33011();
    showName(record.memberCount());
}

std::shared_ptr<pf::Label> MyUnionInfo::label(std::string_view name) const {
    return root()->child<pf::Label>(name);
}

// The count is passed in because the binding already has the new list, while the name and the
// limit are read from the record at this moment.
void MyUnionInfo::showName(int memberCount) {
    const auto& record = *guild();
    label("ImageTop/LabelName")->setText(fmt::format("{}（{}/{}）", record.name, memberCount, record.memberLimit));
}

// Draws the level, the bar, the percentage and the id, and keeps the exact figures for showExpTip.
// With 250 of 1000 the bar stands at 25, the label says "25%" and the tip "250/1000"; at or above
// the maximum the tip is "1/1".
void MyUnionInfo::showExp() {
    const auto& record = *guild();
    label("ImageTop/LabelLvl")->setText(fmt::format("Lv.{}", record.lvl()));
    const int exp = record.exp();
    const int expMax = record.expMax;
    root()->child<pf::LoadingBar>("ImageTop/ProgressBar")->setPercent(expBarPercent(exp, expMax));
    label("ImageTop/LabelExp")->setText(expPercentText(exp, expMax));
    _expTip = exp >= expMax ? "1/1" : fmt::format("{}/{}", exp, expMax);
    label("ImageTop/LabelID")->setText(fmt::format("ID: {}", record.id % SHOWN_ID_DIGITS));
}

void MyUnionInfo::showExpTip(pf::Vec2 point) const {
    Util::UISimpleTip::show("EXP：" + _expTip, point);
}

// The text is cut before it is escaped, so the limit counts the player's own characters and cannot
// split an escape sequence.
void MyUnionInfo::showDeclaration(const std::string& desc) {
    // Where the width would cut a word, the line ends after its phrase mark ("…家人。每 / 晚八点…" split 每晚),
    // unless that takes more lines than the declaration shows.
    const std::string words = escapeMarkup(fw::cut(desc, DECLARATION_CHARACTERS), PLAYER_TEXT);
    const std::string broken = breakRichTextBetweenPhrases(words, DECLARATION_WIDTH, DECLARATION_SIZE);
    // Set without a line limit first, because the field must lay out the whole text before
    // getLineNum can tell whether it fits.
    _declaration->setText(broken, DECLARATION_WIDTH, DECLARATION_SIZE, LCColor::BROWN);
    if (_declaration->getLineNum() > DECLARATION_LINES) {
        _declaration->setText(words, DECLARATION_WIDTH, DECLARATION_SIZE, LCColor::BROWN, DECLARATION_LINES, 0);
    } else {
        _declaration->setText(broken, DECLARATION_WIDTH, DECLARATION_SIZE, LCColor::BROWN, DECLARATION_LINES, 0);
    }
    _declaration->setPosition(root()->child("ImageDesc/declarationAt")->position());
}

// The title uses the same test as onTouchManager, so an ordinary member reads the leave title and
// gets the leave dialog. The two must change together.
void MyUnionInfo::showManager() {
    const auto button = root()->child<pf::Button>("ButtonManager");
    button->setTitle(myJob() == Config::JOB_MEMBER ? "退出公会" : "公会管理");
    // The dot sits on the button's corner, clear of its four characters. Applicants held from when the player
    // managed them are no longer his to answer once he is an ordinary member.
    const bool answersApplicants = Config::hasPrivilege(myJob(), Config::PVT_MEMBER_CTL);
    UiFactory::handleNoticeWidget(button, answersApplicants && !guild()->applyList->empty(),
                                  button->child("noticeAt")->position());
}

void MyUnionInfo::onTouchManager() {
    if (myJob() == Config::JOB_MEMBER) return quit();
    const auto button = root()->child("ButtonManager");
    const Config::Menu menu = menuOfMyJob();
    Util::ButtonList::show(nullptr, button->toWorld({button->width(), button->height()}), menu.texts,
                           makeHandle([this](int index) { chooseEntry(index); }));
    if (const auto first = Util::ButtonList::getButtonAtIndex(1))
        UiFactory::handleNoticeWidget(first, !guild()->applyList->empty());
}

// The index counts from 1. The menu is built anew from the present office instead of being kept
// from the opening, so an index that no longer fits does nothing.
void MyUnionInfo::chooseEntry(int index) {
    const Config::Menu menu = menuOfMyJob();
    if (index < 1 || index > std::ssize(menu.actions)) return;
    switch (menu.actions[index - 1]) {
        case Config::PVT_MEMBER_CTL:
            // The wait is given to the proxy and captures nothing of this card, whose window is
            // closed right after. The player may lose the guild in those 0.4 seconds, hence the
            // second check.
            unionProxy().after(OPEN_DELAY, [] {
                if (unionProxy().hasUnion()) UNION_APPLY_VIEW.open();
            });
            return _window->closeView();
        case Config::PVT_UPD_DESC: return editDeclaration();
        case Config::PVT_SETTING: UNION_SETTING_VIEW.open(); return;
        case Config::PVT_DISMISS: return dismiss();
        case Config::PVT_QUIT: return quit();
        default: return;
    }
}

void MyUnionInfo::editDeclaration() {
    const std::string current = guild()->desc();
    Common::EditBox::show({.text = current,
                           .buttons = {BUTTON::OK},
                           .onClose =
                               [current](const Answer& answer) {
                                   // Closing without a text, or with the text unchanged, sends
                                   // nothing.
                                   if (!answer.context || *answer.context == current) return;
                                   if (Context::filterWords(*answer.context).flagged)
                                       return prompts().toast("公会宣言中不能包含敏感词汇");
                                   if (unionProxy().hasUnion()) unionProxy().net().send33005(*answer.context);
                               },
                           .title = "公会宣言",
                           .body = Confirm::Body::EDIT},
                          popupParent(fw::Layer::Popup));
}

// One entry serves both ways: it starts the dismissal, or calls it off when one is already
// pending. The state is captured when the box opens, so the answer does what the question said:
// waiting = true sends false, waiting = false sends true.
void MyUnionInfo::dismiss() {
    const auto& record = *guild();
    const bool waiting = record.waitDismiss();
    std::string text;
    if (waiting)
        text = "确定要中止解散公会的决定吗？";
    else if (record.memberCount() > 1)
        text = "确定要将" + record.name + "就此解散吗？\n由于公会中还有其他成员，公会将在3天内解散，期间可取消";
    else
        text = "确定要将" + record.name + "就此解散吗？\n由于公会中没有其他成员，公会将会马上解散，无法恢复";
    ask("解散公会", text, [waiting](int button) {
        if (button == 1 && unionProxy().hasUnion()) unionProxy().net().send33004(!waiting);
    });
}

// Asks twice: first whether to leave at all, then how to bear the loss of contribution. A refusal
// of the first box ends it.
void MyUnionInfo::quit() {
    const std::string first = guild()->isHeroOnWork() ? "你有英雄正在打工，退出公会将终止打工，确定退出吗？"
                                                      : "退出公会将扣除一半的公会贡献，是否继续？";
    ask("退出公会", first, [](int button) {
        if (button != 1) return;
        // Both amounts are rounded up: a contribution of 101 loses 51, and a fifth of that, 10.2,
        // makes a price of 11 crystals.
        const int lost = fw::toInt(std::ceil(0.5 * Util::getCharacterVO().guildDonate));
        const int price = fw::toInt(std::ceil(0.2 * lost));
        // Both answers leave: the first box was the place to turn back.
        ask("退出公会", fmt::format("退出公会将扣除{}公会贡献，是否用{}绑定水晶挽回损失？", lost, price),
            [](int answer) {
                if (!unionProxy().hasUnion()) return;
                unionProxy().net().send33007(answer == 1 ? UnionCommand::PAY_CRYSTALS : UnionCommand::LOSE_HALF);
            });
    });
}

}  // namespace gm::Union
