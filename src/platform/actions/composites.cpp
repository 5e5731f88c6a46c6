// The actions that are made of other actions, or that reshape their time.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/actions/motion.h"

namespace pf {
namespace {

/// Plays the steps one after another, for a number of rounds. Time left over by one step goes to the next.
class Series : public Playback {
public:
    // Keeps references to the run and to the steps, which the action's own closure holds, so both
    // must outlive the playback. The total is a double because endless rounds make it infinite.
    Series(const ActionRun& run, const std::vector<Action>& steps, double rounds)
        : _run(run), _steps(steps), _total(rounds * static_cast<double>(steps.size())) {}

    // With steps of 0.2 and 1 second, a seek to 0.5 finishes the first and puts the second at 0.3.
    // One call may pass several steps, and those without duration take no frame of their own.
    void seek(double time) override {
        while (hasStep()) {
            // The last step is never finished here, even when its time is up; that is left to
            // `finish`. An endless series has no last step.
            const bool isLast = static_cast<double>(_index + 1) >= _total;
            if (isLast || !hasReached(time, _stepStart + step().duration())) return playback().seek(time - _stepStart);
            finishStep();
        }
    }

    // Not for an endless series, where the loop would end only once the run is stopped.
    void finish() override {
        while (hasStep()) finishStep();
    }

private:
    // Asked again before each step, because a step may stop the run while it finishes.
    bool hasStep() const { return static_cast<double>(_index) < _total && !_run.isStopped(); }
    const Action& step() const { return _steps[_index % _steps.size()]; }

    Playback& playback() {
        // A step starts only when it is first needed, after the one before has finished, so a
        // motion that reads the node at its start sees what that one left.
        if (!_playback) _playback = step().motion().start(_run);
        return *_playback;
    }

    void finishStep() {
        // Goes through `playback()` so that a step which a long frame jumps over is still started
        // before it is finished. The duration must be added before the index moves, since `step()`
        // depends on the index.
        playback().finish();
        _playback.reset();
        _stepStart += step().duration();
        ++_index;
    }

    const ActionRun& _run;
    const std::vector<Action>& _steps;
    double _total;
    size_t _index = 0;
    double _stepStart = 0;
    std::unique_ptr<Playback> _playback;
};

// Starts every branch at once and drops each shorter one when its time is up. Branches as long as
// the whole stay until `finish`.
class Parallel : public Playback {
public:
    Parallel(const ActionRun& run, const std::vector<Action>& actions, double duration)
        : _run(run), _duration(duration) {
        for (const Action& action : actions) _branches.push_back({action.duration(), action.motion().start(run)});
    }

    void seek(double time) override {
        for (Branch& branch : _branches) {
            // An earlier branch may have stopped the run within this same frame.
            if (!branch.playback || _run.isStopped()) continue;
            if (branch.duration < _duration && hasReached(time, branch.duration)) {
                // The branch is emptied before its playback finishes, so it cannot be finished
                // twice.
                std::exchange(branch.playback, nullptr)->finish();
            } else {
                branch.playback->seek(time);
            }
        }
    }

    void finish() override {
        for (Branch& branch : _branches) {
            if (branch.playback && !_run.isStopped()) branch.playback->finish();
        }
    }

private:
    struct Branch {
        double duration;
        std::unique_ptr<Playback> playback;
    };

    const ActionRun& _run;
    double _duration;
    std::vector<Branch> _branches;
};

using TimeMap = std::function<double(double)>;

// Runs another playback on a changed clock. The mapped time may go backwards or past the end, as
// with `Ease::BackOut`, while `finish` skips the map and so lands on the exact end state.
class Retimed : public Playback {
public:
    Retimed(std::unique_ptr<Playback> inner, const TimeMap& map) : _inner(std::move(inner)), _map(map) {}

    void seek(double time) override { _inner->seek(_map(time)); }
    void finish() override { _inner->finish(); }

private:
    std::unique_ptr<Playback> _inner;
    const TimeMap& _map;
};

class Ticker : public Playback {
public:
    explicit Ticker(std::function<void(double)> tick) : _tick(std::move(tick)) {}

    // Passes on the time since the last seek: 0.5 after 0.48 gives 0.02. The first call counts
    // from 0.
    void seek(double time) override { _tick(time - std::exchange(_time, time)); }
    void finish() override {}

private:
    std::function<void(double)> _tick;
    double _time = 0;
};

// Endless rounds need a duration above zero, because 0 times infinity is not a number;
// `repeatForever` sees to that.
Action series(std::vector<Action> steps, double rounds) {
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    return makeAction(duration * rounds, [steps = std::move(steps), rounds](const ActionRun& run) {
        return std::make_unique<Series>(run, steps, rounds);
    });
}

Action retimed(const Action& action, double duration, TimeMap map) {
    return makeAction(duration, [action, map = std::move(map)](const ActionRun& run) {
        return std::make_unique<Retimed>(action.motion().start(run), map);
    });
}

}  // namespace

Action everyFrame(std::function<void(double)> tick) {
    return makeAction(FOREVER, [tick = std::move(tick)](const ActionRun&) { return std::make_unique<Ticker>(tick); });
}

Action sequence(const std::vector<Action>& actions) {
    return series(actions, 1);
}

Action spawn(const std::vector<Action>& actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.duration());
    return makeAction(duration, [actions, duration](const ActionRun& run) {
        return std::make_unique<Parallel>(run, actions, duration);
    });
}

Action repeat(const Action& action, int times) {
    return times > 0 ? series({action}, times) : Action();
}

Action repeatForever(const Action& action) {
    // Rounds that take next to no time would never let the frame end, so they run once a frame.
    constexpr double SHORTEST_ROUND = 0.001;
    if (action.duration() >= SHORTEST_ROUND) return series({action}, FOREVER);
    return makeAction(FOREVER, [action](const ActionRun& run) {
        // The step of time is ignored: each frame starts the action afresh and finishes it at
        // once, which is one full round.
        return std::make_unique<Ticker>([&action, &run](double) { action.motion().start(run)->finish(); });
    });
}

Action speed(const Action& action, double factor) {
    // A factor of zero or less gives an endless wait in which the action never starts, and it
    // keeps the division below from zero.
    if (factor <= 0) return delay(FOREVER);
    // At factor 2, an action of 3 seconds lasts 1.5, and after 1 second it stands at its own
    // second 2.
    return retimed(action, action.duration() / factor, [factor](double time) { return time * factor; });
}

Action ease(Ease kind, const Action& action, std::optional<double> argument) {
    const double duration = action.duration();
    // Progress is time divided by duration, which means nothing for a duration of zero or
    // infinity, so such actions stay as they are.
    if (duration == 0 || std::isinf(duration)) return action;
    return retimed(action, duration, [=](double time) { return duration * eased(kind, time / duration, argument); });
}

}  // namespace pf
