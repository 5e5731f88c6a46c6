/*
 * Builds the opening and closing trees of a union skill, in which "f" acts with partner "U1" and
 * perhaps "U2". The opening shows speech bubbles, then portraits over a darkened stage, and ends
 * by fading the partners and enlarging the caster. The closing undoes that last step, so the two
 * belong together. Only the portraits need the handle while building; the other nodes name their
 * units by key.
 */
#include "battle/timeline/union_skill.h"

#include "battle/timeline/fight_handle.h"
#include "battle/timeline/script.h"
#include "battle/timeline/targets.h"
#include "model/core/context.h"

namespace gm::FightEffect {
namespace {

using namespace Script;

// Equals the 0.4 lead of the portraits plus `PORTRAIT_TIME`, so banner and portraits end together.
constexpr double BANNER_TIME = 1.8;
constexpr double PORTRAIT_TIME = 1.4;
constexpr double FADE_TIME = 0.2;

/// A portrait slides along one height, from off the screen to its place and on.
struct Slide {
    const char* key;
    double fromX, atX, toX, y;
    // A negative x mirrors the portrait.
    pf::Vec2 scale;
    int z;
};

// The caster crosses leftward while the partners cross rightward, and its higher z keeps it in
// front of them.
constexpr Slide BANNER_OF_THREE[] = {{"f", 1345, 345, -655, 120, {0.8, 0.8}, 2030},
                                     {"U1", -140, 880, 1860, 165, {-0.6, 0.6}, 2020},
                                     {"U2", -475, 510, 1535, 175, {-0.5, 0.5}, 2020}};
constexpr Slide BANNER_OF_TWO[] = {{"f", 1600, 680, -300, 120, {-0.8, 0.8}, 2030},
                                   {"U1", -300, 520, 1600, 165, {0.6, 0.6}, 2020}};

Node portrait(const FightHandle& handle, const Slide& slide) {
    const auto unit = FightPlugin::TargetParser::getTarget(handle, slide.key);
    // An absent partner leaves an empty node, so the other pictures still play.
    if (!unit) return nothing();
    return image(Context::getDrawTextureById(unit->portraitId()), PORTRAIT_TIME,
                 {.fadeIn = 0.3,
                  .fadeOut = FADE_TIME,
                  .from = {slide.fromX, slide.y},
                  .at = {slide.atX, slide.y},
                  .to = {slide.toX, slide.y},
                  .scale = slide.scale,
                  .z = slide.z});
}

Node nameArt(int skillId) {
    // Integer division drops the last two digits: skill 100101 uses "u1001.png".
    return image("u" + std::to_string(skillId / 100) + ".png", PORTRAIT_TIME,
                 {.sheet = "res/ui/unionskill.plist",
                  .fadeIn = FADE_TIME,
                  .fadeOut = FADE_TIME,
                  .from = {360, 110},
                  .at = {360, 118},
                  .to = {360, 118},
                  .scaleFrom = pf::Vec2(1, 0),
                  .z = 2060});
}

Node portraitsAndName(const FightHandle* handle, int skillId) {
    if (!handle) return nothing();
    Nodes pictures;
    // The layout is chosen while building, so "U2" must already be in the handle by then.
    if (FightPlugin::TargetParser::getTarget(*handle, "U2")) {
        for (const Slide& slide : BANNER_OF_THREE) pictures.push_back(portrait(*handle, slide));
    } else {
        for (const Slide& slide : BANNER_OF_TWO) pictures.push_back(portrait(*handle, slide));
    }
    pictures.push_back(nameArt(skillId));
    return spawn(std::move(pictures));
}

Node banner() {
    return image("res/ui/combine_skill_bg.png", BANNER_TIME,
                 {.fadeIn = FADE_TIME,
                  .fadeOut = FADE_TIME,
                  .from = {570, 320},
                  .at = {30, 60},
                  .to = {30, 60},
                  .scaleFrom = pf::Vec2(0, 0),
                  .z = 2010});
}

Node call(const Key& unit) {
    return talk(unit, "合体！", {.interval = 2});
}

Node spotlight(double partnerOpacity, double casterScale) {
    const auto with = [=](const Key& partner) {
        return spawn(fadeTo(partner, partnerOpacity, FADE_TIME), scaleTo("f", casterScale, FADE_TIME));
    };
    // "U2" is tested only when this node starts, so a pair skips its branch.
    return spawn(with("U1"), ifTarget("U2", with("U2")));
}

}  // namespace

Node unionPreEft(const FightHandle* handle, int skillId) {
    // The steps take 0.5 + 1.8 + 0.3 + 0.2 = 2.8 seconds. The bubbles do not wait, hence the delay
    // after them.
    return seq(spawn(call("f"), call("U1"), call("U2")), delay(0.5),
               spawn(mask({0, 0, 0, 180}, BANNER_TIME, {.fadeIn = 0.3, .fadeOut = FADE_TIME, .z = 1000}), banner(),
                     at(0.4, portraitsAndName(handle, skillId))),
               delay(0.3), spotlight(120, 1.3));
}

Node unionAftEft() {
    // Restores full opacity and normal scale, which the opening left at 120 and 1.3.
    return at(0.1, spotlight(255, 1));
}

}  // namespace gm::FightEffect
