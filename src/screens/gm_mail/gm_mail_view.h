// The suggestion form: a title and a body for the game's operators, a few a day.
#pragma once

#include "framework/command.h"
#include "framework/view.h"
#include "model/gm_mail/gm_mail_routes.h"

namespace pf {
class EditBox;
}

namespace gm::GMMail {

/// Lives while the form is open: asks how many suggestions are left, and sends one.
class GMMailCommand : public fw::Command {
public:
    GMMailCommand() : Command("GMMailCommand") {}
    void initialize() override;
};

class GMMailView : public fw::View {
public:
    static constexpr int TITLE_LENGTH = 12;
    static constexpr int BODY_LENGTH = 200;

    GMMailView();
    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;

    /// Empties the form after a suggestion went out.
    void updateInput();

protected:
    void finalize() override;

private:
    void onTitleEdited();
    void onBodyEdited();
    void send();

    std::shared_ptr<pf::EditBox> _title;
    std::shared_ptr<pf::EditBox> _body;
    bool _titleFlagged = false;
    bool _bodyFlagged = false;
};

}  // namespace gm::GMMail
