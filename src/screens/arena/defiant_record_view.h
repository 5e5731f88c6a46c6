// The player's latest arena battles, his challenges and those of him: who fought whom, the result, the cups and
// essence, how long ago, and a link that replays the battle while its replay is kept.
#pragma once

#include "framework/view.h"
#include "model/arena/arena_routes.h"
#include "platform/geometry/color.h"

namespace p23 {
class Report;
}

namespace gm::DefiantRecord {

inline constexpr double SENTENCE_SIZE = 22;
inline constexpr double SENTENCE_OUTLINE = 1.5;
inline constexpr double SENTENCE_WIDTH = 600;
inline constexpr pf::Color GAIN_COLOR{255, 255, 255};
inline constexpr pf::Color LOSS_COLOR{255, 0, 0};

/// The rich text of a record's sentence, and the same words without markup, which measure its width.
struct Sentence {
    std::string rich;
    std::string plain;
};
Sentence sentenceOf(const p23::Report& report);
/// "+5", "+0" or "-12".
std::string cupText(int score);
/// The picture of the result: "att_success.png" and its kin.
std::string resultPicture(const p23::Report& report);

}  // namespace gm::DefiantRecord

namespace gm {

class DefiantRecordView : public fw::View {
public:
    static constexpr int SHOWN = 4;

    explicit DefiantRecordView(DefiantRecordArgs args);
    void initialize() override;
    void initData();

private:
    void addRow(const p23::Report& report);

    DefiantRecordArgs _args;
};

}  // namespace gm
