/*
 * Shows one marriage proposal and carries the player's yes or no to the server. A tap stores the
 * choice in _agreed, sends it and starts a timer; the result comes back through responseRet to
 * onAnswer, which updates the shared requestList and either closes the view or loads the next
 * proposal into the same widgets with setData. The proposal on show is taken to be the first in
 * that list.
 */
#include "screens/marry/response_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/player_links.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "model/pack/check_item.h"
#include "platform/widgets/label.h"
#include "screens/marry/marry_frame.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Marry {
namespace {

constexpr char BOX[] = "framePanel/container2/";
constexpr int REFUSED = 97;
constexpr int PROPOSER_MARRIED = 98;
constexpr int CODE_PROPOSER_MARRIED = 5;
constexpr int CODE_PROPOSER_WED = 10;
constexpr double QUESTION_WIDTH = 300;
/// An answer that never comes leaves the proposal for the next push, and the view closable.
constexpr double ANSWER_WAIT_SECONDS = 10;

MarryDataProxy& marriage() {
    return fw::getDataProxy<MarryDataProxy>();
}

std::string path(const char* name) {
    return std::string(BOX) + name;
}

// Removes by position, not by friend, so the proposal on show must be the list's first. The check
// is needed because erasing at begin() of an empty list is undefined, and the list can have been
// emptied while the answer was on its way.
void dropFirst() {
    auto& waiting = marriage().marryVo.requestList;
    if (!waiting.empty()) waiting.erase(waiting.begin());
}

}  // namespace

ResponseView::ResponseView(Proposal proposal)
    : View(std::string(MARRY_RESPONSE_VIEW.name), FullScreen), _proposal(std::move(proposal)) {}

void ResponseView::initialize() {
    loadLayout(MAIN_LAYOUT, Layer::Game);
    setModal(true);
    showContainer(*widget(), 2);
    child<pf::Label>("framePanel/title")->setText("求婚");
    const auto close = child<pf::Widget>("framePanel/closeBtn");
    // With the close button hidden, this class closes the view only from onAnswer or from the
    // timer that answer() starts.
    Util::setShown(close, false);
    child<pf::Label>(path("toName"))->setText(Util::getCharacterVO().name);
    onTap(path("agreeBtn"), [this] { answer(true); });
    onTap(path("rejectBtn"), [this] { answer(false); });
    onTap(path("contentbg/voiceBtn"), &ResponseView::playVoice);
    onTap(path("contentbg"), &ResponseView::playVoice);
    _question = child<pf::Widget>(path("question"))->add<RichTextField>();
    // A result that arrives before the player has chosen does nothing, because onAnswer returns
    // while _agreed is empty.
    bind(marriage().responseRet, &ResponseView::onAnswer, fw::CallNow::No);
    // Comes last because setData writes into _question, which has to exist by then.
    setData(_proposal);
}

void ResponseView::finalize() {
    // _ring stays null until the first setData.
    if (_ring) _ring->finalize();
}

// Runs once per proposal shown, so it must rewrite every widget that depends on one: a field left
// out would keep the previous suitor's value.
void ResponseView::setData(const Proposal& proposal) {
    _proposal = proposal;
    const bool voiced = proposal.voiceid != 0;
    child<pf::Label>(path("fromName"))->setText(proposal.friend_name);
    child<pf::Label>(path("contentbg/content"))->setText(proposal.txt);
    const auto voice = child<pf::Widget>(path("contentbg/voiceBtn"));
    Util::setShown(voice, voiced);
    const auto seconds = child<pf::Label>(path("contentbg/txtSecond"));
    seconds->setVisible(voiced);
    seconds->setText(fmt::format("{}s", proposal.voicelen));
    const auto ringName = child<pf::Label>(path("ringName"));
    ringName->setText(Pack::CheckItem::checkName(proposal.ring_templateId));
    // A ring without a known quality takes the colour of quality 1.
    ringName->setTextColor(
        Common::UIStyle::qualityColor(Pack::CheckItem::checkQuality(proposal.ring_templateId).value_or(1)));
    // The icon is built anew for each proposal, so the old one is finalized before its pointer is
    // replaced.
    if (_ring) _ring->finalize();
    _ring = Util::addCentred<Util::UIItemIcon>(*child(path("container_ring")));
    _ring->setItemId(proposal.ring_templateId);
    _ring->setHasTip(true);
    _question->setText("是否答应" + playerLink(proposal.friend_id, proposal.friend_name, "3") + "的求婚？",
                       QUESTION_WIDTH, 18, LCColor::WHITE);
    _question->setPosition({0, 40});
}

// The choice is stored before the request goes out, since onAnswer needs it to tell a result for
// an acceptance from one for a refusal.
void ResponseView::answer(bool agree) {
    _agreed = agree;
    marriage().net().send38003(agree, _proposal.friend_id);
    child<pf::Widget>(path(agree ? "agreeBtn" : "rejectBtn"))->setTouchEnabled(false);
    _silence = after(ANSWER_WAIT_SECONDS, [this] {
        prompts().toast("服务器没有回应，请稍后再试");
        closeView();
    });
}

void ResponseView::onAnswer(int result) {
    if (!_agreed) return;
    // Stops the timer, which would otherwise close the view while the next proposal is being read.
    _silence.invalidate();
    if (*_agreed) {
        if (result == 0) {
            // An accepted proposal settles all the others too, whereas a failed acceptance drops
            // just the one on show.
            marriage().marryVo.requestList.clear();
        } else {
            dropFirst();
            // Only the codes that say so claim that the proposer is married.
            const bool married = result == CODE_PROPOSER_MARRIED || result == CODE_PROPOSER_WED;
            // Codes 5 and 10 give text 98 with the proposer's name filled in; another code, such
            // as 7, is itself the number of the text to show.
            prompts().toast(married ? formatText(MarryDataProxy::langTxt(PROPOSER_MARRIED), {_proposal.friend_name})
                                    : MarryDataProxy::langTxt(result));
        }
        return closeView();
    }
    // The refusal did not go through, so the list is left untouched and the proposal stays in it.
    if (result != 0) {
        prompts().toast(MarryDataProxy::langTxt(result));
        return closeView();
    }
    // The message is built before setData replaces _proposal; afterwards it would name the next
    // suitor.
    prompts().toast(formatText(MarryDataProxy::langTxt(REFUSED), {_proposal.friend_name}));
    dropFirst();
    const auto& waiting = marriage().marryVo.requestList;
    if (waiting.empty()) return closeView();
    // With two proposals waiting, refusing the first brings the second to the front and shows it
    // here. setData copies it into _proposal, so later changes to the list do not alter what is
    // shown.
    setData(waiting.front());
    // Undoes the disabling done in answer(false), so that the next proposal can be refused as
    // well.
    child<pf::Widget>(path("rejectBtn"))->setTouchEnabled(true);
}

void ResponseView::playVoice() {
    // The whole text area is tappable even for a proposal without a recording, where the id is 0.
    if (_proposal.voiceid == 0) return;
    fw::getDataProxy<Chitchat::ChitchatDataProxy>().addRecordTimeList(_proposal.friend_id, _proposal.voiceid,
                                                                      _proposal.voicelen);
    marriage().net().send38007(_proposal.friend_id, _proposal.voiceid);
}

}  // namespace gm::Marry
