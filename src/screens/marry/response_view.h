// A proposal that reached the player, to agree to or refuse; a refusal shows the next one waiting.
#pragma once

#include <optional>

#include "framework/view.h"
#include "model/marry/marry_vo.h"

namespace gm {
class RichTextField;
}

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Marry {

class ResponseView : public fw::View {
public:
    explicit ResponseView(Proposal proposal);
    void initialize() override;

    void setData(const Proposal& proposal);
    const Proposal& shown() const { return _proposal; }

protected:
    void finalize() override;

private:
    void answer(bool agree);
    void onAnswer(int result);
    void playVoice();

    Proposal _proposal;
    std::optional<bool> _agreed;
    std::shared_ptr<RichTextField> _question;
    std::shared_ptr<Util::UIItemIcon> _ring;
    fw::Timer _silence;
};

}  // namespace gm::Marry
