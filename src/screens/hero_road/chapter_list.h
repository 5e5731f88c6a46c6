// The wheel that picks a floor of the dark abyss. It announces its middle floor with ON_SELECT_CHAPTER.
#pragma once

#include "framework/scope.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel.h"

namespace gm {
class HeroRoadDataProxy;
}

namespace gm::HeroRoad {

/// One floor's button. Its `index` on the wheel counts from 1.
struct ChapterItem {
    int index = 0;
    int uid = 0;
    std::shared_ptr<pf::Image> button{};
};

class ChapterList : public fw::Scope {
public:
    /// `centre` is in screen coordinates.
    ChapterList(pf::Node& foreground, pf::Vec2 centre, double radius);
    void initWithData();

    /// One step toward the next floor, or toward the one before.
    void scrollUp();
    void scrollDown();
    /// Turns one step at most.
    void selectChapterWithUID(int chapterId);

    /// While frozen, only swipes turn the wheel.
    void freeze() { _freezing = true; }
    void unfreeze() { _freezing = false; }

    /// The clipping area. Touches on it that miss the buttons are the owner's.
    pf::Widget& scroller() const { return *_scroller; }

private:
    void addChapterItem(int chapterId);
    const ChapterItem* getChapterItemWithUID(int chapterId) const;
    const ChapterItem* getChapterItemWithIndex(int index) const;
    int getMaxPivot() const;
    /// Absent when the player's level suffices.
    std::optional<std::string> getOpenConditionContent(const ChapterItem& item) const;

    pf::Vec2 placeAt(double degrees) const;
    void setVisibleRange(int pivot);
    void turn(int step);
    void turnToward(const ChapterItem& item);
    void onClickChapterItem(const ChapterItem& item);

    HeroRoadDataProxy& _proxy;
    std::shared_ptr<pf::Panel> _scroller;
    pf::Vec2 _centre;
    double _radius;
    std::vector<ChapterItem> _chapterItems;
    int _pivot = 1;
    int _currentIndex = 1;
    bool _chapterScrolling = false;
    bool _freezing = false;
    std::vector<fw::Timer> _rotations;
};

}  // namespace gm::HeroRoad
