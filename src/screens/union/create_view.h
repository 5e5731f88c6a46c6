// The tab that founds a guild: its name, a one-character short name and a badge, for a fixed sum of crystals.
#pragma once

#include <optional>
#include <string>

#include "screens/union/union_panel.h"

namespace pf {
class EditBox;
}

namespace gm::Union {

class UnionIcon;

class CreateView : public UnionPanel {
public:
    explicit CreateView(pf::Widget& panelLayer);

    /// The first fault of the input, shown; false then. The crystals are checked last.
    bool checkEnableCreate();

private:
    void onTouchOK();
    void onTouchSelectIcon();

    std::shared_ptr<pf::EditBox> _name;
    std::shared_ptr<pf::EditBox> _shortName;
    std::shared_ptr<UnionIcon> _badge;
};

/// The text without any white space, also between its characters.
std::string withoutBlanks(std::string_view text);
/// The first fault of a guild's name, or nothing.
std::optional<std::string> nameFault(const std::string& name);
/// The first fault of a short name, or nothing.
std::optional<std::string> shortNameFault(const std::string& shortName);

}  // namespace gm::Union
