/*
 * Lets the player choose a sex and a name, and sends both as a state event, which LoginCommand
 * turns into a request. _rolledName remembers the last name that the dice gave; as long as the
 * edit box still holds it, a change of sex may replace it.
 */
#include "app/login/create_role_view.h"

#include "app/login/login_events.h"
#include "framework/runtime.h"
#include "framework/util/strings.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/word_filter.h"
#include "platform/base/random.h"
#include "platform/widgets/edit_box.h"
#include "tables/t_random_name_table.h"

namespace gm::Login {
namespace {

std::string randomPart(int pool) {
    const auto& parts = tables::get(&tables::RandomName::id, pool).name_list;
    // The remainder below would divide by zero on an empty pool.
    if (parts.empty()) return {};
    return parts[fw::Runtime::current().random().next() % parts.size()];
}

/// An attribute and a noun, from the pools 1 and 2 for a man, 3 and 4 for a woman.
std::string randomName(int sex) {
    const int firstPool = sex == SEX::MALE ? 1 : 3;
    // Drawn in a statement of its own, because the operands of + may be evaluated in either order,
    // and the order of the random draws would then not be fixed.
    const std::string attribute = randomPart(firstPool);
    return attribute + randomPart(firstPool + 1);
}

void showChosen(pf::Widget& card, bool chosen) {
    card.child("chosen")->setVisible(chosen);
    card.setOpacity(chosen ? 255 : 130);
}

}  // namespace

void CreateRoleView::initialize() {
    loadLayout("ui/login_create_role.json");
    setModal(true);
    _nickName = child<pf::EditBox>("nick_name");
    onTap("male", [this] { selectSex(SEX::MALE); });
    onTap("female", [this] { selectSex(SEX::FEMALE); });
    onTap("dice", &CreateRoleView::rollName);
    onTap("create", &CreateRoleView::create);
    onTap("back", [] { sendStateEvent(LOGIN_EVENT.CANCEL); });
    // Has to come after _nickName is set, since selectSex() reads the box.
    selectSex(SEX::MALE);
}

void CreateRoleView::selectSex(int sex) {
    // A tap on the hero already chosen must not roll another name.
    if (sex == _sex) return;
    _sex = sex;
    showChosen(*child("male"), sex == SEX::MALE);
    showChosen(*child("female"), sex == SEX::FEMALE);
    // A name that the player typed stays.
    if (_nickName->text() == _rolledName) rollName();
}

void CreateRoleView::rollName() {
    _nickName->setText(randomName(_sex));
    // Read back from the box, so that the comparison in selectSex() holds even if the box changes
    // the text it is given.
    _rolledName = _nickName->text();
}

void CreateRoleView::create() {
    const std::string name(fw::trim(_nickName->text()));
    if (name.empty()) return prompts().toast(Util::textWithStringID("TEXT_LOGIN_NEED_NAME"));
    if (Context::filterUserNameSensitiveWords(name).flagged) {
        return prompts().toast(Util::textWithStringID("TEXT_LOGIN_NAME_NOT_ALLOWED"));
    }
    // The screen stays open, so that a name the server refuses can be changed and sent again.
    sendStateEvent(LOGIN_EVENT.CREATE_ROLE, NewRole{name, _sex});
}

}  // namespace gm::Login
