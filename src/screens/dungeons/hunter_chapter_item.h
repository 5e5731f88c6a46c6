// One chapter's building on the campaign's world map. Its origin is the middle of its picture.
#pragma once

#include "model/dungeons/records.h"
#include "platform/widgets/widget.h"

namespace gm::HuntersHall {

class HunterChapterItem : public pf::Widget {
public:
    /// The items pop in by their `position` in the chapter order, from 1.
    HunterChapterItem(const Dungeons::ChapterVO& chapter, int position) : _chapter(chapter), _position(position) {}

    /// The touch area.
    pf::WidgetPtr getChapter() const { return child<pf::Widget>("area"); }
    /// Where pointing hands go: on the item's origin, over the picture but under the stars and the name, so that a
    /// hand that reaches down from the picture's middle leaves the name readable.
    pf::Node& hands() const { return *child("hands"); }

private:
    void initialize() override;
    void setNewOpen();
    void showStar();
    void showEff();

    const Dungeons::ChapterVO& _chapter;
    int _position;
};

}  // namespace gm::HuntersHall
