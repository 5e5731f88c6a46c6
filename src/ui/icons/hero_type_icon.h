// The small badge of a hero's role type. A tap shows what the type is and where it belongs in the formation.
#pragma once

#include "platform/widgets/image.h"

namespace gm::Util {

class UIHeroTypeIcon : public pf::Image {
public:
    explicit UIHeroTypeIcon(int heroType = 1) : _heroType(heroType) {}

    int heroType() const { return _heroType; }
    void setHeroType(int heroType);
    /// The badge itself is greyed, so that a type written while grey shows grey at once: a grey copy laid over it
    /// would go on showing the old type's picture.
    bool gray() const { return isGrey(); }
    void setGray(bool gray) { setGrey(gray); }

protected:
    void initialize() override;

private:
    int _heroType;
};

}  // namespace gm::Util
