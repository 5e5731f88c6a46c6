/*
 * Turns the release notes held by SystemOptionDataProxy into rows of a list view. build flattens
 * the nested log into one run: a title, then a section's heading followed by its points, then the
 * next section. makeRow builds a row from a text and a RowLook, so the three levels differ just in
 * width, size, indent and padding.
 */
#include "screens/system_option/system_option_log.h"

#include "model/system_option/system_option_data_proxy.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/panel.h"
#include "ui/text/rich_text_field.h"

namespace gm::SystemOption {
namespace {

constexpr double WIDTH = 630;
constexpr double POINT_WIDTH = 610;
constexpr double TITLE_SIZE = 22;
constexpr double TEXT_SIZE = 18;

struct RowLook {
    double width;
    double size;
    double left;
    double extraHeight;
};

// Indent and text width add up to 640 in all three looks (10 + 630, 30 + 610), so the texts share
// one right edge.
constexpr RowLook TITLE{WIDTH, TITLE_SIZE, 10, 10};
constexpr RowLook SECTION{WIDTH, TEXT_SIZE, 10, 10};
constexpr RowLook POINT{POINT_WIDTH, TEXT_SIZE, 30, 0};

pf::NodePtr makeRow(const std::string& text, const RowLook& look) {
    const auto field = pf::make<RichTextField>();
    field->setText(text, look.width, look.size, LCColor::BROWN);
    // The field is measured after setText, since its size depends on the text. A field 40 high
    // with extraHeight 10 gives a row of 50, with the field placed at y 45.
    const double height = field->getSize().height + look.extraHeight;
    const auto row = pf::make<pf::Panel>(pf::Size{look.width, height});
    field->setPosition({look.left, height - look.extraHeight / 2});
    row->addChild(field);
    return row;
}

}  // namespace

void SystemOptionLog::build() {
    _list = child<pf::ListView>("fg/cotent_list_view");
    _list->setBounces(true);
    child<pf::Label>("fg/welcome/Label")->setText("欢迎来到《星岚奇谭》");
    for (const LogEntry& log : fw::getDataProxy<SystemOptionDataProxy>().getLogs()) {
        _list->addItem(makeRow(log.title, TITLE));
        for (const auto& section : log.details) {
            _list->addItem(makeRow(section.subTitle, SECTION));
            for (const auto& point : section.subDetails) _list->addItem(makeRow(point, POINT));
        }
    }
}

}  // namespace gm::SystemOption
