// Rates a running battle with stars, by its rounds or by the own side's dead, and writes them to the scene record.
#pragma once

#include <optional>

#include "battle/rules/fwd.h"
#include "framework/binding/property.h"

namespace gm::FightPlugin {

class Star {
public:
    /// Rates at once.
    explicit Star(Battlefield& field);

    int starType() const;
    /// The round, or the number of own dead units. It is announced before the stars change.
    fw::Property<int> starValue{-1};

    void flush();

private:
    void rate(int value);

    Battlefield& _field;
};

}  // namespace gm::FightPlugin
