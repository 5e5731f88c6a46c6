// The default line-up as the server last sent it. The places of all six line-ups are on the player and hero records.
#pragma once

#include "framework/data_proxy.h"
#include "model/core/attributes.h"

namespace gm::Star {

class StarMapDataProxy : public fw::DataProxy {
public:
    StarMapDataProxy();

    void setStarMapVO(std::vector<FormationPlace> lineUp) { _matrixInfo = std::move(lineUp); }
    const std::vector<FormationPlace>& getStarMapVO() const { return _matrixInfo; }
    /// The fighters on a race's line-up, or on the default one for 0. The player always counts.
    int getInStarCount(int race = 0) const;

    /// Seconds by which the formation tab delays the next model that it loads.
    double delTime = 0;

private:
    std::vector<FormationPlace> _matrixInfo;
};

}  // namespace gm::Star
