// The quantity selector: a title over a slider between a minus and a plus button, with the count on the thumb.
#pragma once

#include "framework/timer/timer.h"
#include "platform/widgets/label.h"

namespace gm::Util {

/// 440 x 96, from its bottom left. Writing the value that a property already reads does nothing.
class UINumSelect : public pf::Node {
public:
    using CountCallback = std::function<void(int count)>;

    /// A `bgType` other than 0 takes the lighter background. `tipStr` floats up when plus is tapped at the maximum.
    explicit UINumSelect(int curCount = 1, int minNum = 1, int bgType = 0, std::string tipStr = {})
        : _curCount(curCount), _minNum(minNum), _bgType(bgType), _tipStr(std::move(tipStr)) {}

    /// 999 at first. It lowers a count above it, even below the minimum: with a maximum of 0 the count stays 0.
    int maxCount() const { return _maxCount; }
    void setMaxCount(int maximum);
    /// A written count is not kept within the bounds.
    int selectCount() const { return _curCount; }
    void setSelectCount(int count);
    /// While locked it ignores touches, and neither shows nor reports what is written.
    bool lock() const { return _lock; }
    void setLock(bool lock) { _lock = lock; }

    /// The first hears the count at once and at every refresh; the second a tap on plus at the maximum.
    void setCallback(CountCallback funcValueChanged, std::function<void()> funcPercent100 = {});
    /// These hear each tap, with the count before the step.
    void setPlusBtnCB(CountCallback callback) { _funcPlusBtnCB.set(std::move(callback)); }
    void setLoseBtnCB(CountCallback callback) { _funcLoseBtnCB.set(std::move(callback)); }

    pf::Label& titleTxt() const { return *_title; }
    void setTitleTxt(std::string text) { _title->setText(std::move(text)); }
    pf::Widget& bg() const { return *_bg; }
    void toggleBg(bool visible) { _bg->setVisible(visible); }

    /// Needed only to drop the selector before its parent goes.
    void finalize();

protected:
    void initialize() override;

private:
    bool canStep(int direction) const { return direction > 0 ? _curCount < _maxCount : _curCount > _minNum; }
    void measureStep();
    void changeCount();
    void placeThumb(double length);
    void onButtonTouch(const pf::Touch& touch, int direction);
    void onButtonTap(int direction);
    void onHoldTick(int direction);
    void onThumbTouch(const pf::Touch& touch);

    int _curCount;
    int _minNum;
    int _bgType;
    std::string _tipStr;
    int _maxCount = 999;
    bool _lock = false;
    bool _hasFinal = false;
    double _minX = 0;
    double _maxX = 0;
    double _trackLength = 0;
    double _minSpace = 0;  ///< Points of the track for each count.
    double _xClickBegan = 0;
    std::optional<double> _preMoveTime;
    fw::Timer _timer;
    pf::WidgetPtr _bg, _fill, _thumb, _countBg;
    std::shared_ptr<pf::Label> _title, _countLabel;
    pf::Handler<void(int)> _onValueChange, _funcPlusBtnCB, _funcLoseBtnCB;
    pf::Handler<void()> _onPercent100;
};

}  // namespace gm::Util
