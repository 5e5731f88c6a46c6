// The hero screens over recorded prompts, with a roster pushed as the server sends it.
#pragma once

#include <fmt/format.h>

#include "model/hero/hero_data_proxy.h"
#include "model/hero/heros_command.h"
#include "protocol/p17.pb.h"
#include "screens/screens.h"
#include "support/model/bag_test.h"

namespace test {

struct HeroScreens : BagTest {
    static constexpr int RUZ = 601001;

    HeroScreens() {
        gm::registerScreens();
        fw::globalCommand<gm::Heros::HerosCommand>();
    }

    /// One hero of the roster push, with the id 0_`lowId` and further fields of `PInfo`.
    static std::string hero(unsigned lowId, int estimate, const std::string& changes = {}, int templateId = RUZ,
                            int level = 10) {
        return fmt::format(
            "info {{ id {{ high: 0 low: {} }} template_id: {} estimate: {} is_in_team: true lv: {} "
            "star: 1 quality: 1 {} }}",
            lowId, templateId, estimate, level, changes);
    }

    void pushHeroes(const std::string& entries) { push<p17::sc_17000>(entries); }

    gm::Hero::HeroDataProxy& heroes = fw::getDataProxy<gm::Hero::HeroDataProxy>();
};

}  // namespace test
