// The hero board's alliance: three chapters of stages, each challenged on its own tries and the day's shared quota.
#pragma once

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "ui/lists/row_list.h"

namespace tables {
struct ChapterTemplate;
}

namespace pf {
class Label;
class ScrollView;
}  // namespace pf

namespace gm {
class RichTextField;
}

namespace gm::Armory {

/// One stage row: its head, its lines, and the button or link that its state allows.
struct AllianceRow {
    explicit AllianceRow(pf::Widget& item);

    pf::Widget& widget;
    pf::WidgetPtr head, challenge, go, award;
    std::shared_ptr<RichTextField> lines, tries;
    int stageId = 0;
};

/// The stage list of one chapter, its last stage on top.
class HeroAllianceList {
public:
    explicit HeroAllianceList(pf::WidgetPtr container, fw::Scope& owner)
        : _container(std::move(container)), _owner(owner) {}

    void updateWithChapterUID(int chapterId);
    void refreshListView();
    void jumpToItemByIndex(int index);
    void finalize();
    int chapterId() const { return _chapterId; }
    /// The row of that stage, if it is made.
    AllianceRow* rowOf(int stageId);

private:
    const std::vector<int>* stages() const;
    void fill(AllianceRow& row, int index);
    void setUp(AllianceRow& row);
    void challenge(int stageId);

    pf::WidgetPtr _container;
    fw::Scope& _owner;
    int _chapterId = 0;
    std::shared_ptr<Common::RowList<AllianceRow>> _list;
};

class HeroAlliance : public fw::View {
public:
    static constexpr int CHAPTERS = 3;

    HeroAlliance();
    void initialize() override;

    void updateLevelList(std::optional<int> index = std::nullopt);
    void refreshList();
    void updateTimes();
    void getLastSweepAward();
    int chapterIndex() const { return _index; }
    HeroAllianceList& list() { return *_list; }

private:
    struct Tile {
        pf::WidgetPtr root, select, lock;
        std::shared_ptr<pf::Label> count;
    };

    void finalize() override;
    void showTiles();
    void onTouchTile(int index);
    void scrollTiles(int step);
    void selectTile(int index);

    int _index = 1;
    std::vector<const tables::ChapterTemplate*> _chapters;
    std::vector<Tile> _tiles;
    std::shared_ptr<pf::ScrollView> _strip;
    std::unique_ptr<HeroAllianceList> _list;
    fw::Timer _openTimer;
};

}  // namespace gm::Armory
