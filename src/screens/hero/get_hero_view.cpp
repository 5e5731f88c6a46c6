/*
 * Fills a popup for one hero template with its name, quality and head, then with links to the
 * places that yield it. The head and quality come from the arguments, the links from the
 * template's to_systems, whose entries textConvert turns into markup for a RichTextField.
 */
#include "screens/hero/get_hero_view.h"

#include "model/core/context.h"
#include "model/core/markup.h"
#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/label.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr double SOURCE_TEXT_WIDTH = 300;
constexpr double SOURCE_FONT_SIZE = 20;
constexpr double SOURCE_COLUMN_PITCH = 200;
constexpr double SOURCE_ROW_PITCH = 45;

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

}  // namespace

GetHeroView::GetHeroView(const GetHeroArgs& args) : View(std::string(GET_HERO_VIEW.name)), _args(args) {}

void GetHeroView::initialize() {
    initializeComponents();
    initializeInf();
}

void GetHeroView::initializeComponents() {
    loadLayout("ui/new_hero_contract_get_panel.json");
}

void GetHeroView::initializeInf() {
    const auto* hero = heroes().getHeroInfoByTemplateId(_args.templateId);
    // Without a template record the name comes from the second lookup, and the links further down
    // are left out.
    child<pf::Label>("frame/LabelName")
        ->setText(hero ? hero->name : heroes().getHeroNameByTemplateId(_args.templateId));
    const auto quality = child<pf::Label>("frame/LabelQuality");
    quality->setText(Context::getQualityName(_args.quality));
    quality->setTextColor(Common::UIStyle::qualityColor(_args.quality));

    const auto head = Util::addCentred<Util::UIHeroIcon>(*child("frame/headBg"), _args.templateId);
    head->setQuality(_args.quality);
    head->setStar(_args.star);

    if (!hero) return;
    const auto sources = child("frame/sourcePanel");
    const double top = sources->size().height;
    // Two columns, filled row by row from the top: entries 0 and 1 stand at x 0 and 200 on the
    // first row, 2 and 3 one row (45) lower. Entries past MAX_SOURCES are dropped.
    for (int k = 0; k < std::min<int>(MAX_SOURCES, std::ssize(hero->to_systems)); ++k) {
        const auto text = sources->add<RichTextField>();
        text->setText(textConvert(hero->to_systems[static_cast<size_t>(k)]), SOURCE_TEXT_WIDTH, SOURCE_FONT_SIZE);
        text->setPosition({SOURCE_COLUMN_PITCH * (k % 2), top - SOURCE_ROW_PITCH * (k / 2)});
    }
}

std::string GetHeroView::textConvert(std::string_view entry) {
    const size_t brace = entry.find('{');
    if (brace == std::string_view::npos) return escapeMarkup(entry);
    const std::string name(entry.substr(0, brace));
    std::string converted;
    // The name before the brace moves behind the number: "1星英雄召唤{22}" becomes
    // "@U@3@@1_22@1星英雄召唤@e#26". The name is escaped, so that its own characters are not read as
    // markup.
    for (const char c : entry.substr(brace)) {
        if (c == '{') {
            converted += "@U@3@@1_";
        } else if (c == '}') {
            converted += "@" + escapeMarkup(name) + "@e#26";
        } else {
            converted += c;
        }
    }
    return converted;
}

}  // namespace gm
