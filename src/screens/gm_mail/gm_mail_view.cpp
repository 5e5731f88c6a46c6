/*
 * Links the suggestion form to its protocol through events: the view raises them, and the command
 * turns them into requests and handles the answers. The number of suggestions left goes into the
 * shared proxy, where the view's send() reads it. After a successful answer the command raises the
 * result event, on which the form empties itself. The proxy also takes the form's text on closing
 * and gives it back on the next opening.
 */
#include "screens/gm_mail/gm_mail_view.h"

#include "model/core/prompts.h"
#include "model/core/word_filter.h"
#include "model/gm_mail/gm_mail_events.h"
#include "platform/widgets/edit_box.h"
#include "protocol/p36.pb.h"

namespace gm::GMMail {
namespace {

constexpr int SUCCESS = 0;

GMMailDataProxy& suggestions() {
    return fw::getDataProxy<GMMailDataProxy>();
}

}  // namespace

void GMMailCommand::initialize() {
    addEventHandler(GMMAIL_EVENT.GET_GMMMAIL_COMPLAIN_COUNT, [this] { send(p36::cs_36000()); });
    addEventHandler(GMMAIL_EVENT.SENT_GMMAIL_MESSAGE, [this](const Suggestion& suggestion) {
        p36::cs_36001 request;
        request.set_title(suggestion.title);
        request.set_content(suggestion.content);
        send(request);
    });
    addProtocolHandler<p36::sc_36000>([](const p36::sc_36000& answer) {
        suggestions().leftComplainCount = static_cast<int>(answer.left_complain_cnt());
    });
    addProtocolHandler<p36::sc_36001>([](const p36::sc_36001& answer) {
        // A failure raises no result event, so the form keeps its text and the player can send
        // again.
        if (answer.result() != SUCCESS) return prompts().toast("游戏建议发送失败！" + std::to_string(answer.result()));
        prompts().toast("游戏建议发送成功！");
        sendStateEvent(GMMAIL_EVENT.SENT_GMMAIL_MESSAGE_RESULT);
    });
}

GMMailView::GMMailView() : View(std::string(GM_MAIL_VIEW.name), FullScreen) {}

void GMMailView::initialize() {
    // The command comes first: it handles the event sent next, which would otherwise find no
    // listener.
    addCommand<GMMailCommand>();
    fw::sendStateEvent(GMMAIL_EVENT.GET_GMMMAIL_COMPLAIN_COUNT);
    const Suggestion unsent = suggestions().getRecord();
    loadLayout("ui/new_gmmail_panel.json");
    onTap("frame_layer/close_button", &GMMailView::closeView);
    onTap("frame_layer/button_send", &GMMailView::send);
    _title = child<pf::EditBox>("frame_layer/label_title/title");
    // The body is typed straight into a box that wraps, so no label needs to stand in for a one-line box.
    _body = child<pf::EditBox>("frame_layer/label_title/contentlabel");
    _title->setMaxLength(TITLE_LENGTH);
    _body->setMaxLength(BODY_LENGTH);
    _title->setText(unsent.title);
    _body->setText(unsent.content);
    _title->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Returned) onTitleEdited();
    }));
    _body->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Returned) onBodyEdited();
    }));
    addEventHandler(GMMAIL_EVENT.SENT_GMMAIL_MESSAGE_RESULT, &GMMailView::updateInput);
}

pf::NodePtr GMMailView::getPopAnimationNode() {
    return child("frame_layer");
}

void GMMailView::finalize() {
    suggestions().storeRecord({_title->text(), _body->text()});
}

// The flag stays set although the box now shows the filtered text, so send() refuses until a later
// edit comes back unflagged. An empty box leaves the flag as it was; send() turns an empty title
// away before it looks at the flags.
void GMMailView::onTitleEdited() {
    if (_title->text().empty()) return;
    const Context::FilteredText filtered = Context::filterSensitiveWords(_title->text());
    _titleFlagged = filtered.flagged;
    if (filtered.flagged) _title->setText(filtered.text);
}

// The body has a flag of its own, so that an unflagged title cannot clear it.
void GMMailView::onBodyEdited() {
    if (_body->text().empty()) return;
    const Context::FilteredText filtered = Context::filterSensitiveWords(_body->text());
    _bodyFlagged = filtered.flagged;
    if (filtered.flagged) _body->setText(filtered.text);
}

// Each refusal leaves the text in place. Nothing is cleared after sending either, since the answer
// may still be a failure.
void GMMailView::send() {
    if (suggestions().leftComplainCount <= 0) {
        return prompts().toast("今天发送的游戏建议已达上限，感谢您的参与，明天再来吧。");
    }
    if (_title->text().empty()) return prompts().toast("标题不可以为空，无法发送。");
    if (_body->text().empty()) return prompts().toast("正文不可以为空，无法发送。");
    if (_titleFlagged || _bodyFlagged) return prompts().toast("内容中存在敏感字，无法发送。");
    fw::sendStateEvent(GMMAIL_EVENT.SENT_GMMAIL_MESSAGE, {_title->text(), _body->text()});
}

void GMMailView::updateInput() {
    _title->setText("");
    _body->setText("");
}

}  // namespace gm::GMMail
