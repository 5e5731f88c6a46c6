// The scene that shows while a state's resources load.
#pragma once

#include <string>

#include "platform/nodes/scene.h"

namespace pf {
class Text;
}

namespace fw {

class LoadingScene : public pf::Scene {
public:
    virtual void setProgress(int loaded, int total, const std::string& currentFile) = 0;
};

class DefaultLoadingScene : public LoadingScene {
public:
    void setProgress(int loaded, int total, const std::string& currentFile) override;

protected:
    void initialize() override;

private:
    std::shared_ptr<pf::Text> _label;
};

}  // namespace fw
