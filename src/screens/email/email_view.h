// The mailbox: the list of mails, the shown one with its attachments, and collecting and deleting them.
#pragma once

#include "framework/view.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_routes.h"
#include "ui/lists/row_list.h"

namespace p21 {
class sc_21003;
class sc_21004;
class sc_21006;
}  // namespace p21

namespace pf {
class Label;
}

namespace gm {
class TabGroup;
}

namespace gm::Email {

/// One mail of the list; a tap anywhere on it selects it.
class EmailItem {
public:
    explicit EmailItem(pf::Widget& item);
    void show(const Mail* mail, bool selected, std::function<void()> onSelect);

private:
    pf::Widget* _item;
};

/// The abstract of a body: eight characters, or seven and "...".
std::string abstractOf(const std::string& body);
/// "可提取", or the time left of the fourteen days a mail is kept.
std::string leftTimeOf(const Mail& mail);

class EmailView : public fw::View {
public:
    static constexpr int ABSTRACT_CHARACTERS = 8;
    static constexpr int SHOWN_ATTACHMENTS = 4;
    static constexpr double DELETE_SHIFT = 118;

    EmailView();
    void initialize() override;

    /// From 1; 0 once the last mail is gone.
    int selectedIndex() const { return _selected; }

protected:
    void finalize() override;

private:
    void setEmailNum(int mailNum);
    void showSelectedItem(int index);
    void clearCells() const;
    void showAttachItem(const std::vector<AttachItem>& items, bool isFetched);
    void select(int index);
    void refreshEmailList();
    void rebuildEmailList();
    void showAttachmentsMessage(const p21::sc_21006& answer);
    void showReadMessage(const p21::sc_21003& answer);
    void showDeleteMessage(const p21::sc_21004& answer);
    void collectShown();
    void deleteShown();
    void collectAll();
    void deleteAll();
    void showButton(std::string_view path, bool shown) const;
    void placeDelete(bool beside) const;

    int _selected = 1;
    bool _collectAll = false;
    bool _deleteAll = false;
    pf::Vec2 _deleteHome;
    std::shared_ptr<TabGroup> _tabs;
    std::shared_ptr<Common::RowList<EmailItem>> _list;
};

}  // namespace gm::Email
