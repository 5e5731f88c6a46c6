// Shows one plot of the story, line by line, with each speaker's portrait and name.
#pragma once

#include "framework/view.h"
#include "model/guide/guide_routes.h"
#include "screens/plot/portrait_shape.h"
#include "screens/plot/typewriter.h"

namespace pf {
class Image;
}

namespace tables {
struct PlotAll;
}

namespace gm {

class PlotDialog : public fw::View {
public:
    PlotDialog(std::string_view viewName, PlotArgs args);

    void initialize() override;
    void pause();
    void resume();

protected:
    void finalize() override;

private:
    using Line = tables::PlotAll;

    struct Side {
        std::shared_ptr<pf::Image> portrait;
        pf::WidgetPtr plate;
        pf::Vec2 portraitHome;
        pf::Vec2 plateHome;
        double plateSlide = 0;
        /// Only while a stage's scene plays under the dialog.
        std::optional<Plugin::PortraitShape> shape;
    };

    void buildLayer();
    Side findSide(const std::string& prefix, double plateSlide) const;
    void onTouchMe();
    void advance();
    void showNextLine();
    void showSpeaker(const Line& line);
    void enter(Side& side, const Line& line);
    void showWords(const Line& line);
    void end();

    PlotArgs _args;
    std::vector<const Line*> _lines;
    std::size_t _linesShown = 0;
    const Line* _previous = nullptr;
    std::string _playerName;
    bool _isMale = false;
    bool _settled = true;
    Side _left;
    Side _right;
    std::optional<Plugin::Typewriter> _typewriter;
    fw::Timer _settling;
    fw::Timer _autoAdvance;
};

/// The talk with a task's NPC: its end, early or not, completes the task's step.
class TaskPlotDialog : public PlotDialog {
public:
    explicit TaskPlotDialog(PlotArgs args) : PlotDialog(TASK_PLOT_DIALOG.name, std::move(args)) {}

private:
    void finalize() override;
};

}  // namespace gm
