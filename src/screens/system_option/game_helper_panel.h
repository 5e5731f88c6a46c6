// The game encyclopedia: six categories whose entries unfold in a column, the chosen entry's page, and a search
// that shows its results one after another.
#pragma once

#include <deque>
#include <vector>

#include "framework/view.h"
#include "screens/system_option/helper_search.h"

namespace pf {
class EditBox;
class Image;
class ListView;
}  // namespace pf

namespace gm {

class GameHelperPanel : public fw::View {
public:
    GameHelperPanel();
    void initialize() override;

    void aotuShowCurrentView(int category, int entry);
    void showCurrentView(int category, int entry);
    void searchContent(const std::string& text);

    pf::WidgetPtr getCloseBtn() override;
    /// The page shown last.
    std::optional<GameHelper::Page> shownPage() const { return _shownPage; }

private:
    struct Category {
        int number;
        pf::WidgetPtr button;
        std::shared_ptr<pf::Image> picture;
        bool unfolded = false;
        std::vector<pf::WidgetPtr> entries;
    };

    void creatBigTypeItem(int number, const std::string& label);
    void onCategory(Category& category);
    void fold(Category& category);
    void unfold(Category& category);
    void highlight(Category& category, int entry);
    void onSearch();

    void addContext(const std::string& title, const std::string& content);
    void addTablesAfter(int category, int entry, int pair);
    void addHeroRaceRelation();
    void addHeroRace();
    void addCharacterSkill();
    void equipEffect();
    void equipInlay();
    void totemProperty();
    void showResource();

    std::vector<Category> _categories;
    std::shared_ptr<pf::ListView> _column, _page;
    std::shared_ptr<pf::EditBox> _edit;
    std::deque<GameHelper::Page> _pending;
    std::optional<GameHelper::Page> _shownPage;
};

}  // namespace gm
