// The marriage console: propose, or divorce; a married player also reaches the couple view from it.
#pragma once

#include "framework/view.h"

namespace gm::Marry {

class ConsoleView : public fw::View {
public:
    ConsoleView();
    void initialize() override;
    pf::WidgetPtr getCloseBtn() override;

private:
    void propose();
    void divorce();
    void refresh();
};

}  // namespace gm::Marry
