// Divorce: apply or force it, withdraw one's own application, or answer the spouse's.
#pragma once

#include "framework/view.h"
#include "model/marry/marry_routes.h"

namespace gm::Marry {

class DivorceView : public fw::View {
public:
    explicit DivorceView(const DivorceArgs& args);
    void initialize() override;
    pf::WidgetPtr getCloseBtn() override;

    int viewType() const { return _viewType; }

private:
    void showDivorce(const std::string& box);
    void showCancel(const std::string& box);
    void showHandle(const std::string& box);
    void apply();
    void force();

    int _viewType;
};

}  // namespace gm::Marry
