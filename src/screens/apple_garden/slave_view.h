// The garden of a worker: the master, and the ways out: a shield, a call for help, a revolt, or acting cute.
#pragma once

#include "framework/scope.h"
#include "platform/widgets/widget.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

namespace gm {
class RichTextField;
}

namespace gm::AppleGarden {

class DataProxy;

class SlaveView : public fw::Scope {
public:
    SlaveView(pf::Widget& panel, DataProxy& model);

    void refreshState(bool show);
    void finalize();

    /// The seconds left before the next act of cuteness.
    std::int64_t maiMengLeft() const { return _maiMengSeconds; }

private:
    void refreshMasterName();
    void refreshMasterModel(int sex);
    void onTickHelpTime();
    void tickHelp();
    void onTickMaiMengTime(int seconds);
    void tickMaiMeng();
    void maiMeng();

    DataProxy& _model;
    pf::WidgetPtr _slave;
    std::shared_ptr<pf::Label> _helpTime, _maiMengTime;
    std::shared_ptr<RichTextField> _masterName;
    std::shared_ptr<pf::Image> _masterPicture, _ownPicture;
    fw::Timer _helpTimer, _maiMengTimer;
    std::int64_t _maiMengSeconds = 0;
    bool _bound = false;
};

}  // namespace gm::AppleGarden
