// The screen on which an account without a role chooses a hero and names it.
#pragma once

#include "framework/view.h"

namespace pf {
class EditBox;
}

namespace gm::Login {

/// The one career that a new role can have.
inline constexpr int STARTING_CAREER = 4;

class CreateRoleView : public fw::View {
public:
    static constexpr char NAME[] = "Login.CreateRoleView";

    CreateRoleView() : View(NAME, FullScreen) {}

    void initialize() override;

private:
    void selectSex(int sex);
    void rollName();
    void create();

    int _sex = 0;
    std::string _rolledName;
    std::shared_ptr<pf::EditBox> _nickName;
};

}  // namespace gm::Login
