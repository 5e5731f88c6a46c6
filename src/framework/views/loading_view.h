// The view that shows while another view's resources load.
#pragma once

#include "framework/view.h"

namespace pf {
class Text;
}

namespace fw {

class LoadingView : public View {
public:
    using View::View;

    virtual void setProgress(int loaded, int total, const std::string& currentFile) = 0;
};

class DefaultLoadingView : public LoadingView {
public:
    DefaultLoadingView() : LoadingView("DefaultLoadingView") {}

    void initialize() override;
    void setProgress(int loaded, int total, const std::string& currentFile) override;

private:
    std::shared_ptr<pf::Text> _label;
};

}  // namespace fw
