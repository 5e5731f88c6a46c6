// Where a hero template can be had: its head, name and quality, and the features that yield it.
#pragma once

#include <string>
#include <string_view>

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm {

/// Where a hero template can be had: its head, name and quality, and up to four links to the features that yield it.
class GetHeroView : public fw::View {
public:
    static constexpr int MAX_SOURCES = 4;

    explicit GetHeroView(const GetHeroArgs& args);
    void initialize() override;

    /// "1星英雄召唤{22}" as an underlined link "1_22" with an arrow; an entry without a brace as plain text.
    static std::string textConvert(std::string_view entry);

private:
    void initializeComponents();
    void initializeInf();

    GetHeroArgs _args;
};

}  // namespace gm
