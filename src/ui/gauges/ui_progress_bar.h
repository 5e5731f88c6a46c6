// The standard bar of the screens, with an optional background and label, which can glide to a percent.
//
//     _exp = Util::addCentred<UIProgressBar>(*holder, UIProgressBar::Conf{.bgr = "progress_di.png", .fontStyle = 4});
//     _exp->setBarSize(holder->size());
//     _exp->setValue(30, 40);
#pragma once

#include "framework/timer/timer.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"

namespace gm::Util {

/// The size of a stretched picture. The corner of `rect` gives the borders that are kept, on both sides.
struct Scale9Conf {
    std::optional<pf::Rect> rect{};
    std::optional<pf::Size> size{};

    void applyTo(pf::Image& image, pf::Rect defaultRect, pf::Size defaultSize) const;
};

struct ProgressBarConf {
    std::string fro = "progress_cheng.png";  ///< The filling; also "progress_lv", "progress_lan" and "progress_hong".
    std::string bgr{};                       ///< The background, such as "progress_di.png".
    int fontStyle = 0;                       ///< The label's font colour; 0 for no label.
    double fontSize = 24;
    pf::LoadingBar::Direction dir = pf::LoadingBar::Direction::FromLeft;
};

/// Centred on its origin. Writing the value that a property already reads does nothing.
class UIProgressBar : public pf::Node {
public:
    using Conf = ProgressBarConf;

    explicit UIProgressBar(Conf conf = {}) : _conf(std::move(conf)) {}

    /// Up to 100. The label reads prefix, "33.33%", postfix.
    double percent() const { return _percent; }
    void setPercent(double percent);
    /// -1 until written. The label reads prefix, "30/40". Against a maximum of 0 the bar is empty.
    double curValue() const { return _curValue; }
    void setCurValue(double value);
    /// Redraws nothing. Until it is written, values count against 100.
    double maxValue() const { return _maxValue.value_or(0); }
    void setMaxValue(double value) { _maxValue = value; }
    /// Writes both, and always redraws.
    void setValue(double current, double maximum);

    /// Glides there in `tweenSpeed` / 60 seconds, then runs `tweenCb` once.
    double tweenPercent() const { return _tweenPercent.value_or(0); }
    void setTweenPercent(double target);
    /// Goes on towards the last target, so that `tweenCb` runs even when writing the target did nothing.
    void createTweenTimer();
    double tweenSpeed = 20;
    std::function<void()> tweenCb;

    /// They show from the next redraw.
    std::string labelPrefix;
    std::string labelPostfix;
    /// Reading it throws on a bar without a label; the four writes then do nothing.
    const std::string& labelValue() const;
    void setLabelValue(std::string text);
    void setLabelColor(pf::Color color);
    void setLabelVisible(bool visible);
    void setLabelPosition(double x, double y);

    /// The first two are null unless configured.
    const std::shared_ptr<pf::Label>& textLabel() const { return _textLabel; }
    const std::shared_ptr<pf::Image>& barBg() const { return _barBg; }
    const std::shared_ptr<pf::LoadingBar>& progressBar() const { return _progressBar; }

    /// Stretches filling and background alike.
    void setBarSize(pf::Size size);
    /// Both default to 555 x 27. The first throws on a bar without a background.
    void setBgScale9Conf(const Scale9Conf& conf = {});
    void setProgressBarScale9Conf(const Scale9Conf& conf = {});
    void setProgressBarPosition(double x, double y) { _progressBar->setPosition(x, y); }
    /// These hold for filling and background, but not for the label.
    void setAnchorPoint(double x, double y);
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Needed only to drop the bar before its parent goes.
    void finalize();

protected:
    void initialize() override;

private:
    void showValue(double value);
    void aimTween();
    void updateTweenValue();

    Conf _conf;
    std::shared_ptr<pf::Image> _barBg;
    std::shared_ptr<pf::LoadingBar> _progressBar;
    std::shared_ptr<pf::Label> _textLabel;
    double _percent = 0;
    double _curValue = -1;
    std::optional<double> _maxValue;
    std::optional<double> _tweenPercent;
    double _tweenStep = 0;
    fw::Timer _tweenTimer;
};

}  // namespace gm::Util
