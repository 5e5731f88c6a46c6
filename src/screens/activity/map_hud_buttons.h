// What the overlays of the two activity maps share: the line-up button and the toggle that hides the other players.
#pragma once

namespace pf {
class Widget;
}

namespace gm::Activity {

/// The line-up screen, or the tip that says when it opens.
void openLineUp();
/// Hides or shows the other players; `hideBtn` lies over `showBtn` while they are hidden.
void setOthersVisible(pf::Widget& showBtn, pf::Widget& hideBtn, bool visible);
/// Sets the toggle as the character model has it, and changes nothing on the map.
void showOthersToggle(pf::Widget& showBtn, pf::Widget& hideBtn);

}  // namespace gm::Activity
