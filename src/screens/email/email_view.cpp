/*
 * Shows the list of mails beside a pane with the selected one, and collects or deletes mails
 * singly or all at once. Taps send state events that EmailCommand turns into requests; the result
 * events then redraw from the mail model, which is expected to have applied the answer already.
 * _selected, an index counted from 1, ties the list to the pane. _collectAll and _deleteAll
 * remember which kind of request is under way, so that the answer can decide where the selection
 * goes.
 */
#include "screens/email/email_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/util/strings.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/email/email_events.h"
#include "platform/widgets/label.h"
#include "protocol/p21.pb.h"
#include "screens/email/email_command.h"
#include "tables/t_item_template_table.h"
#include "ui/choices/tab_group.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Email {
namespace {

// Fourteen days, or 1,209,600 seconds.
constexpr int KEPT_SECONDS = 14 * 24 * 60 * 60;
// Both prefixes end in a slash, so a node's name is appended directly. The pane lies inside the
// page.
constexpr char PANE[] = "frame_layer/panel_layer/imageview_detailbg/";
constexpr char PAGE[] = "frame_layer/panel_layer/";

namespace CATEGORY {
constexpr int EQUIPMENT = 1;
constexpr int GEM = 2;
constexpr int PROP = 3;
}  // namespace CATEGORY

EmailDataProxy& mailbox() {
    return fw::getDataProxy<EmailDataProxy>();
}

std::vector<Id64> idsOf(const google::protobuf::RepeatedPtrField<p21::MInt64>& wire) {
    std::vector<Id64> ids;
    for (const auto& id : wire) ids.push_back(Id64::from(id));
    return ids;
}

}  // namespace

std::string abstractOf(const std::string& body) {
    if (fw::limitCharLen(body, EmailView::ABSTRACT_CHARACTERS)) return body;
    return fw::cut(body, EmailView::ABSTRACT_CHARACTERS);
}

// A mail with something to collect shows that instead of a time. Otherwise, a mail sent at
// 1,000,000 runs out at 2,209,600: at server time 2,209,000 there are 600 seconds left, and past
// the end the value stays at 0. The sum is made in 64 bits so that a large send date cannot
// overflow. When the formatter gives no text, the row shows one minute.
std::string leftTimeOf(const Mail& mail) {
    if (mail.hasAttachmentsToFetch()) return "可提取";
    const std::int64_t left = std::int64_t{mail.sendDate} + KEPT_SECONDS - Util::getServerTime();
    return TimeText::leftTimeToString(std::max<std::int64_t>(left, 0)).value_or("剩1分钟");
}

EmailItem::EmailItem(pf::Widget& item) : _item(&item) {}

void EmailItem::show(const Mail* mail, bool selected, std::function<void()> onSelect) {
    const auto text = [this](std::string_view name) {
        return _item->child<pf::Label>("frame_layer/panel_label/" + std::string(name));
    };
    if (!mail) return;
    text("label_emailtitle")->setText(mail->titleText());
    text("label_abstract")->setText(abstractOf(mail->contentText()));
    const auto left = text("label_lefttime");
    left->setText(leftTimeOf(*mail));
    left->setTextColor(Util::colorWithId(mail->hasAttachmentsToFetch() ? 5 : FONT_COLOR::BROWN));
    _item->child("frame_layer/image_read")->setVisible(mail->isRead);
    _item->child("frame_layer/image_unread")->setVisible(!mail->isRead);
    _item->child("frame_layer/image_selectbg")->setVisible(selected);
    _item->setTouchEnabled(true);
    // The handler is replaced on every fill, so a tap selects the index that the row was last
    // filled for.
    _item->setOnTap(std::move(onSelect));
}

EmailView::EmailView() : View(std::string(EMAIL_VIEW.name), FullScreen) {}

void EmailView::initialize() {
    // The command comes first, because showSelectedItem at the end of this method may already send
    // MAIL_READ.
    addCommand<EmailCommand>();
    loadLayout("ui/new_email.json");
    setModal(true);
    _tabs = child("frame_layer/tabs")->add<TabGroup>(TabGroup::Names{"收信箱"});
    const std::string pane = PANE;
    child<pf::Label>(pane + "label_titleone")->setText("附件");
    child(pane + "label_titleone")->setVisible(false);
    // Taken from the layout before anything moves the button. placeDelete works from this point
    // each time, so repeated shifts do not add up.
    _deleteHome = child(pane + "button_deleteemail")->position();
    for (const char* button : {"button_getattachment", "button_replyemail", "button_deleteemail"}) {
        showButton(pane + button, false);
    }
    for (int cell = 1; cell <= SHOWN_ATTACHMENTS; ++cell)
        child(pane + "imageview_item" + std::to_string(cell))->setVisible(false);

    onTap("frame_layer/button_close", &EmailView::closeView);
    onTap(pane + "button_getattachment", &EmailView::collectShown);
    onTap(pane + "button_deleteemail", &EmailView::deleteShown);
    onTap(std::string(PAGE) + "btn_batch_get", &EmailView::collectAll);
    onTap(std::string(PAGE) + "btn_batch_delete", &EmailView::deleteAll);

    // The list has to exist before the result handlers are added, since they refresh or rebuild
    // it.
    _list = Common::RowList<EmailItem>::addTo(*child(std::string(PAGE) + "imageview_kuang/list"),
                                              {
                                                  .layout = "ui/new_emailitem.json",
                                                  .count = [] { return mailbox().getEmailItemsTotal(); },
                                                  .fill =
                                                      [this](EmailItem& row, int index) {
                                                          const MailPtr mail = mailbox().getEmailItemByIndex(index);
                                                          row.show(mail.get(), index == _selected,
                                                                   [this, index] { select(index); });
                                                      },
                                                  .gap = 4,
                                              });
    setEmailNum(mailbox().getEmailItemsTotal());

    addEventHandler(EMAIL_EVENT.GET_EMAIL_MESSAGE_RESULT, &EmailView::rebuildEmailList);
    addEventHandler(EMAIL_EVENT.MAIL_FETCH_ATTACHMENTS_RESULT, &EmailView::showAttachmentsMessage);
    addEventHandler(EMAIL_EVENT.MAIL_READ_RESULT, &EmailView::showReadMessage);
    addEventHandler(EMAIL_EVENT.MAIL_DELETE_RESULT, &EmailView::showDeleteMessage);
    showSelectedItem(_selected);
}

void EmailView::finalize() {
    _selected = 1;
}

void EmailView::showButton(std::string_view path, bool shown) const {
    const auto button = child<pf::Widget>(path);
    Util::setShown(button, shown);
}

// With the collect button in use, delete stands at its layout position; without it, delete moves
// by DELETE_SHIFT towards smaller x.
void EmailView::placeDelete(bool beside) const {
    child(std::string(PANE) + "button_deleteemail")
        ->setPosition(beside ? _deleteHome : pf::Vec2(_deleteHome.x - DELETE_SHIFT, _deleteHome.y));
}

// The full mailbox is tested first and includes the limit itself, so at MAX_EMAIL_NUMBER the label
// asks for a clean-up instead of giving the count. Without mails, both batch buttons are disabled.
void EmailView::setEmailNum(int mailNum) {
    const std::string page = PAGE;
    const auto label = child<pf::Label>(page + "label_emailnumber");
    if (mailNum >= MAX_EMAIL_NUMBER) {
        label->setText("邮箱已满，请及时清理");
    } else if (mailNum == 0) {
        label->setText("暂无邮件");
    } else {
        label->setText(fmt::format("共{}封邮件", mailNum));
    }
    child(page + "imageview_kuang/image_emailzero")->setVisible(mailNum == 0);
    for (const char* button : {"btn_batch_get", "btn_batch_delete"})
        child<pf::Widget>(page + button)->setEnabled(mailNum > 0);
}

// Each row draws its own highlight by comparing its index with _selected, so the rows must be
// refreshed along with the pane.
void EmailView::select(int index) {
    _selected = index;
    refreshEmailList();
}

void EmailView::refreshEmailList() {
    _list->refresh();
    showSelectedItem(_selected);
}

// The icons are removed as well as hidden, because showAttachItem adds a new one to the cell each
// time and they would pile up.
void EmailView::clearCells() const {
    for (int cell = 1; cell <= SHOWN_ATTACHMENTS; ++cell) {
        const auto holder = child(std::string(PANE) + "imageview_item" + std::to_string(cell));
        holder->setVisible(false);
        holder->removeAllChildren();
    }
}

// When no mail has this index, only the attachment cells are cleared and the rest of the pane
// keeps its content. That is why showDeleteMessage blanks the texts and hides the buttons itself.
void EmailView::showSelectedItem(int index) {
    const std::string pane = PANE;
    clearCells();
    const MailPtr mail = mailbox().getEmailItemByIndex(index);
    if (!mail) return;
    // Showing a mail marks it read only if nothing is left to collect. The answer leads through
    // showReadMessage back to this method, so the model must have set isRead by then, or the
    // request would repeat.
    if (!mail->isRead && !mail->hasAttachmentsToFetch()) fw::sendStateEvent(EMAIL_EVENT.MAIL_READ, mail->mailId);
    child<pf::Label>(pane + "label_emailtitle")->setText(mail->titleText());
    child<pf::Label>(pane + "body/label_emaildetails")->setText(mail->contentText());
    showButton(pane + "button_replyemail", false);
    // Delete is put back first, and showAttachItem then shifts it if there is nothing to collect.
    // The order matters, as the reverse would undo the shift.
    placeDelete(true);
    showButton(pane + "button_deleteemail", true);
    child<pf::Label>(pane + "label_time")->setText(TimeText::formatTimeToData(mail->sendDate));
    showAttachItem(mail->attachItems, mail->isFetched);
}

// There are three cases. Uncollected items show the heading, the collect button and live icons;
// collected ones keep the heading and the icons, disabled and labelled, but lose the button; a
// mail without items shows none of these. The flag is a parameter so that showAttachmentsMessage
// can draw the collected state directly.
void EmailView::showAttachItem(const std::vector<AttachItem>& items, bool isFetched) {
    const std::string pane = PANE;
    if (items.empty() || isFetched) {
        showButton(pane + "button_getattachment", false);
        placeDelete(false);
        child(pane + "label_titleone")->setVisible(isFetched && !items.empty());
        if (items.empty()) return;
    } else {
        child(pane + "label_titleone")->setVisible(true);
        showButton(pane + "button_getattachment", true);
    }
    // Items beyond the available cells are not drawn. Collecting goes by mail id, so it does not
    // depend on what is drawn.
    const int shown = std::min<int>(SHOWN_ATTACHMENTS, static_cast<int>(items.size()));
    for (int index = 0; index < shown; ++index) {
        const AttachItem& item = items[index];
        const auto* row = tables::find(&tables::ItemTemplate::template_id, item.templateId);
        if (!row) return;
        // Cells are named from 1, so item 0 goes to imageview_item1.
        const auto holder = child(pane + "imageview_item" + std::to_string(index + 1));
        holder->setVisible(true);
        const auto icon = Util::addCentred<Util::UIItemIcon>(*holder);
        icon->setItemId(item.templateId);
        // Equipment shows its strength and never a count. A gem or prop shows its count only above
        // one: 5 is written, 1 is not.
        if (row->category_id == CATEGORY::EQUIPMENT) {
            icon->setStrength(item.strengthenLv, true);  // "+0" too
        } else if ((row->category_id == CATEGORY::GEM || row->category_id == CATEGORY::PROP) && item.count > 1) {
            icon->setCount(item.count);
        }
        icon->setHasTip(true);
        icon->setEnabled(!isFetched);
        icon->setText(isFetched ? "已提取" : "");
    }
}

void EmailView::collectShown() {
    const MailPtr mail = mailbox().getEmailItemByIndex(_selected);
    if (!mail || mail->isFetched) return;
    // Clears a flag that an earlier collect-all may have left, so that this answer does not move
    // the selection to the first mail.
    _collectAll = false;
    fw::sendStateEvent(EMAIL_EVENT.MAIL_FETCH_ATTACHMENTS, {mail->mailId});
}

void EmailView::deleteShown() {
    const MailPtr mail = mailbox().getEmailItemByIndex(_selected);
    if (!mail) return;
    // A mail with uncollected attachments is never sent for deletion from here; the batch delete
    // takes its ids from the list of mails without attachments to collect.
    if (mail->hasAttachmentsToFetch()) return prompts().toast("附件未提取");
    _deleteAll = false;
    fw::sendStateEvent(EMAIL_EVENT.MAIL_DELETE, {mail->mailId});
}

void EmailView::collectAll() {
    const std::vector<Id64> ids = mailbox().getAttachmentEmailsList();
    if (ids.empty()) return prompts().toast("当前没有可提取附件的邮件!");
    // showReadMessage uses up this flag, not showAttachmentsMessage, since the selection moves
    // only once a collected mail has been read.
    _collectAll = true;
    fw::sendStateEvent(EMAIL_EVENT.MAIL_FETCH_ATTACHMENTS, ids);
}

void EmailView::deleteAll() {
    // The mails are those of the moment of asking: one that arrives while the question is open is not deleted unseen.
    const std::vector<Id64> ids = mailbox().getNoAttachmentEmailsList();
    prompts().ask("你确定删除含附件以外的所有邮件吗？", makeHandle([this, ids] {
                      if (ids.empty()) return prompts().toast("所有邮件都有未提取附件，请先提取!");
                      // Set only after the player confirms, so a cancelled question does not
                      // affect how the next deletion is handled.
                      _deleteAll = true;
                      fw::sendStateEvent(EMAIL_EVENT.MAIL_DELETE, ids);
                  }));
}

void EmailView::showAttachmentsMessage(const p21::sc_21006& answer) {
    if (answer.fail_mail_ids_size() > 0) prompts().toast("由于包裹已满，部分邮件无法提取!");
    // The model has marked them collected; each is then read through its own request.
    const std::vector<Id64> collected = idsOf(answer.suc_mail_ids());
    const MailPtr shown = mailbox().getEmailItemByIndex(_selected);
    // The pane is redrawn only if the shown mail is among those collected. The cells are emptied
    // first, because the live icons are still in them.
    if (shown && std::ranges::find(collected, shown->mailId) != collected.end()) {
        clearCells();
        showAttachItem(shown->attachItems, true);
    }
    // Three collected mails send three read requests, and each answer arrives at showReadMessage
    // on its own.
    for (const Id64 id : collected) fw::sendStateEvent(EMAIL_EVENT.MAIL_READ, id);
    _list->refresh();
}

void EmailView::showReadMessage(const p21::sc_21003& answer) {
    // The flag is exchanged only on a successful answer, so a refusal leaves it set. Of three
    // successful answers after a collect-all, the first moves the selection to the first mail and
    // the other two leave it alone, keeping any choice the player has made since.
    if (answer.result() && std::exchange(_collectAll, false)) _selected = 1;
    if (answer.result()) return refreshEmailList();
    // Only a mail that has gone changes the list: showing a refused one again would ask to read it again, and again.
    if (!mailbox().getEmailItemById(Id64::from(answer.mail_id()))) rebuildEmailList();
}

void EmailView::showDeleteMessage(const p21::sc_21004&) {
    const std::string pane = PANE;
    showButton(pane + "button_deleteemail", false);
    showButton(pane + "button_getattachment", false);
    child(pane + "label_titleone")->setVisible(false);
    for (const char* label : {"label_emailtitle", "body/label_emaildetails", "label_time"}) {
        child<pf::Label>(pane + label)->setText(" ");
    }
    // The total is read after the model has removed the mails. Deleting the fifth of five leaves
    // four, so the selection moves to 4; deleting the second leaves it at 2, where the following
    // mail now stands.
    const int left = mailbox().getEmailItemsTotal();
    if (_deleteAll) {
        _selected = 1;
        mailbox().getEmailInviteNote();
    } else if (left < _selected) {
        _selected = left;
    }
    rebuildEmailList();
}

// Also runs when new mails arrive. _deleteAll is used up here, after showDeleteMessage has read
// it: the list is then reloaded at the selected row, at least 1, while any other change rebuilds
// and refreshes it. The count comes last and also sets the batch buttons.
void EmailView::rebuildEmailList() {
    showSelectedItem(_selected);
    if (std::exchange(_deleteAll, false)) {
        _list->reload(std::max(1, _selected));
    } else {
        _list->rebuild();
        _list->refresh();
    }
    setEmailNum(mailbox().getEmailItemsTotal());
}

}  // namespace gm::Email
