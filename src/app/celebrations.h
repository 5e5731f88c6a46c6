// Plays the effects that models announce over whatever screen is up: a wedding, its roses, a doubled sign-in reward.
#pragma once

#include "framework/runtime.h"
#include "framework/scope.h"

namespace gm {

class Celebrations : public fw::Singleton<Celebrations>, public fw::Scope {
public:
    Celebrations();
};

}  // namespace gm
