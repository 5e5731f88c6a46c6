// A popup of award rows: each a caption, a note and the items that a drop shows, added one every 0.05 seconds.
#pragma once

#include <deque>

#include "framework/timer/timer.h"
#include "framework/view.h"

namespace gm::Activity {

struct DropRow {
    /// Which of a drop's lists the row shows.
    enum Source { SHOWN, CERTAIN };

    std::string caption{};
    std::string note{};  ///< such as "可领取"; may be empty
    int dropId = 0;
};

class DropRowsView : public fw::View {
protected:
    using View::View;
    void showRows(const std::string& title, std::deque<DropRow> rows, DropRow::Source source = DropRow::SHOWN);

private:
    void addRow(const DropRow& row);

    std::deque<DropRow> _pending;
    DropRow::Source _source = DropRow::SHOWN;
    fw::Timer _rowTimer;
};

}  // namespace gm::Activity
