// A progress bar with a pending change at its right: a signed number on a plate, and an arrow.
#pragma once

#include "ui/gauges/ui_progress_bar.h"

namespace gm::Util {

struct ValueChangeBarConf {
    std::string fro = "progress_cheng.png";
    std::string bgr = "progress_di.png";
    std::string up = "shengjitishi.png";
    std::string down = "hongjiantou.png";
    std::string changeBg = "new_diban3.png";
    double fontSize = 18;
    int fontStyle = 4;
    std::optional<double> barLen{};  ///< Where the bar is taken to end; by default the background's width, 240.
};

/// The bar is centred on the origin, and the arrow ends about 135 beyond it.
class UIValueChangeBar : public pf::Node {
public:
    using Conf = ValueChangeBarConf;

    explicit UIValueChangeBar(Conf conf = {}) : _conf(std::move(conf)) {}

    UIProgressBar& progressBar() const { return *_progressBar; }
    /// -1 until written.
    double changeValue() const { return _changeValue.value_or(-1); }
    void setChangeValue(double change);
    void changeShow(bool show);
    void setChangeBgScale9Conf(const Scale9Conf& conf = {});
    void finalize();

protected:
    void initialize() override;

private:
    Conf _conf;
    std::shared_ptr<UIProgressBar> _progressBar;
    std::shared_ptr<pf::Image> _changeBg;
    std::shared_ptr<pf::Label> _changeText;
    std::shared_ptr<pf::Image> _arrow;
    std::optional<double> _changeValue;
};

}  // namespace gm::Util
