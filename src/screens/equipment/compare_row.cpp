/*
 * Looks up a row's widgets once, when it is built, and fills them from then on.
 */
#include "screens/equipment/compare_row.h"

namespace gm::Equipment {

CompareRow::CompareRow(pf::Node& row)
    : caption(row.findChild<pf::Label>("LabTxt")),
      now(row.child<pf::Label>("LabVal1")),
      after(row.child<pf::Label>("LabVal2")),
      arrow(row.child("ImgArrow")) {}

void CompareRow::show(const std::string& text, const std::string& value, const std::optional<std::string>& next) const {
    // A layout may go without the caption, but must have the other three.
    if (caption) caption->setText(text);
    now->setText(value);
    after->setText(next.value_or(" "));
    arrow->setVisible(next.has_value());
}

}  // namespace gm::Equipment
