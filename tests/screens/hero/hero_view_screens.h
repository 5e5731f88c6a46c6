// The hero screens over recorded prompts, with a few heroes to show.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"
#include "platform/widgets/widget.h"
#include "screens/screens.h"
#include "support/model/model_test.h"

namespace test {

struct HeroViewScreens : ModelTest {
    static constexpr int GREY = 601002;      // race 1, star 1
    static constexpr int AIVY = 601003;      // race 1, magic, the partner of RUZ
    static constexpr int RUZ = 601001;       // race 1, owns a combined skill
    static constexpr int FISHLING = 601007;  // the first of race 3

    HeroViewScreens() { gm::registerScreens(); }

    /// The open view of that type, or null.
    template <class T>
    T* open() const {
        return fw::findView<T>().get();
    }
};

}  // namespace test
