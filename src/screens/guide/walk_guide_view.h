// The walking lesson of a new player in town: tap to go on, walk to a marked spot, drag to look around, walk to the
// spot again, tap to finish. Its steps and texts are its own; it then tells the task that waits for it. While a screen
// that the player opened stands over the town, whether before the lesson began or during it, the lesson waits hidden,
// and that screen has his touches.
#pragma once

#include <memory>
#include <optional>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "screens/guide/dialog_place.h"

namespace pf {
class Image;
class Node;
class Widget;
}  // namespace pf

namespace gm {

class WalkGuideView : public fw::View {
public:
    static constexpr int STEPS = 5;
    static constexpr int DRAG_MOVES = 20;
    /// The moving hand's stroke, leftwards. A drag whose moves add up to its length counts as well, however few
    /// moves they were: a window reports a quick drag in a handful of long ones.
    static constexpr double HAND_STROKE = 209;

    explicit WalkGuideView(std::optional<int> taskId);

    void initialize() override;
    int currentStep() const { return _currStep; }
    /// Shown only while the town is all that stands under it.
    void setVisible(bool isShow) override;

protected:
    void finalize() override;

private:
    void runNextStep();
    void waitForWalk();
    /// Unless `waitsForRest` is false, the dialog shows once the town has stopped gliding after the player.
    void createDialog(bool mirrored, std::string_view textId, bool waitsForRest = true);
    /// Raises the dialog until its words clear `box`, no higher than the screen allows; answers whether it moved.
    bool liftAbove(pf::Node& dialog, const pf::Node& well, const pf::Rect& box);
    static void standBesideTheWords(pf::Node& girl, const pf::Rect& words);
    /// Moves the dialog, girl and words together, to the nearest place that hides least of the town.
    void clearTheTownsmen(pf::Node& dialog, pf::Node& girl, const pf::Node& well);
    /// The nearest shift of `area` that hides least of the town, and how much it hides.
    std::pair<pf::Vec2, double> leastHiddenShift(const pf::Rect& area) const;
    /// The townsmen, the player and the town's HUD, as what the lesson's pictures should leave in view.
    GuideDialogPlace::Keep townKeep() const;
    void createHandCircleWidget();
    /// Where the hand goes as it pokes at the ring: from where it stands and `poke` further.
    static pf::Rect pokeBox(const pf::Image& hand, pf::Vec2 poke);
    /// Where the ring of `ring`'s box on the spot goes: the spot, or the nearest free ground beside it.
    pf::Vec2 freeGround(const pf::Rect& ring) const;
    pf::Vec2 whereATapStops(pf::Vec2 spot) const;
    void createTapCatcher();
    void createDragLesson();
    void removeDialog();

    std::optional<int> _taskid;
    int _currStep = 0;
    int _dragMoves = 0;
    double _dragWay = 0;  ///< Of every move of the drag lesson, kept from one drag to the next as the count is.
    pf::Vec2 _spot;
    pf::Rect _trackBox;  ///< Of the drag lesson's line and arrow, on the screen.
    std::shared_ptr<pf::Node> _dialog;
    fw::Timer _dialogWait;  ///< Till the town rests, with the dialog hidden.
    std::shared_ptr<pf::Node> _pointer;
    pf::Rect _pointerBox;  ///< Of the ring and its hand, on the screen.
    std::shared_ptr<pf::Node> _tapCatcher;
    std::shared_ptr<pf::Node> _dragLesson;
};

}  // namespace gm
