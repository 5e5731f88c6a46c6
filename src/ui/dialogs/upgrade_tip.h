// A bobbing arrow with a bubble of text under it. It removes itself after five seconds.
#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace gm::Util {

class UIUpgradeTip : public pf::Image {
public:
    explicit UIUpgradeTip(std::string content = {});

    /// The bubble keeps its size.
    void setContent(std::string content) { _text->setText(std::move(content)); }

protected:
    void initialize() override;

private:
    std::shared_ptr<pf::Label> _text;
};

}  // namespace gm::Util
