// The gallery: every screen is opened with data in the real client, checked, and saved as build/gallery/<view>.png.
//
//     GALLERY(Pack::PACK_VIEW) { Pack::PACK_VIEW.open(); }   // a route, or a view name in quotes
//     GALLERY(Pack::PACK_VIEW, "selling") { ... }            // a further picture, <view>.selling.png
//
// An entry starts signed in as "demo" on the practice server, and ends with its screen open. The entries of
// tests/gallery/pack.cpp run by themselves with `./check gallery 'pack.*'`.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "model/core/route.h"
#include "support/app/journey.h"

namespace test {

class GalleryEntry : public Journey {
public:
    struct Subject {
        Subject(std::string_view view, std::string_view variant = {}) : view(view), variant(variant) {}
        template <class Args>
        Subject(const gm::Route<Args>& route, std::string_view variant = {}) : Subject(route.name, variant) {}

        std::string pictureName() const { return variant.empty() ? view : view + "." + variant; }

        std::string view;
        std::string variant;
    };

    static bool enrol(const char* file, int line, const Subject& subject, GalleryEntry* (*make)());
    /// The view names that have an entry.
    static std::set<std::string> enrolledViews();

protected:
    GalleryEntry();

    /// Brings the screen up, by its route or by taps.
    virtual void show() = 0;

    /// Hands the client a message as if the server had sent it: `push<p14::sc_14003>("result: 1")`.
    template <class M>
    void push(const std::string& text = {}) {
        deliver(message<M>(text));
    }

    /// Game time between the end of the entry and the picture, for answers, rows and animations.
    double settleSeconds = 1.5;
    /// Off for what is not a view, or cannot be closed by itself, as in a battle or under an open dialog.
    bool closes = true;
    /// When the screen counts as shown, for what is not a view, such as a battle's event; by default, once a view of
    /// the entry's name is open. Set it before the screen is brought up.
    std::function<bool()> shows;

private:
    /// What one opening cost: the CPU time of the whole process, real time, and the game time from the entry's start
    /// to the frame in which its screen first showed.
    struct OpeningCost {
        double cpuMs;
        double wallMs;
        double gameSeconds;
        double mainCpuMs = 0;  ///< of the thread that runs the game
    };

    class FrameCosts;

    void TestBody() final;
    void deliver(const fw::Message& message);
    /// Brings the screen up and runs one frame more, timed.
    OpeningCost showTimed();
    /// Whether the entry's screen shows: by `shows`, or once its view is open and no longer waits for its pictures.
    bool isShown() const;
    /// Whether the entry's view is open and waits hidden for its pictures.
    bool waitsForPictures() const;
    /// Draws the frames of a second before the entry brings its screen up, each timed as one before it.
    void drawFramesBefore();
    /// Closes what the first showing opened, shows the screen again, and adds both costs to the file.
    void recordOpeningCosts(const std::vector<std::shared_ptr<fw::View>>& opened, const OpeningCost& cold,
                            const char* file);
    /// Adds the cost of the drawn frame in which the screen first showed, and of the frames before it, to the file.
    void recordFirstFrameCost(const OpeningCost& shown, const char* file);

    std::vector<OpeningCost> _framesBeforeShown;  ///< of the last showing, each frame's own cost
    std::vector<OpeningCost> _framesWaiting;      ///< of those, the frames in which its view waited
    bool _shownInAFrame = false;                  ///< whether the last showing found the frame in which it showed

    Subject _subject{""};
};

}  // namespace test

#define GALLERY_JOIN(first, second) first##second
#define GALLERY_CLASS(line) GALLERY_JOIN(GalleryEntryAt, line)
#define GALLERY_ENTRY(Class, ...)                                                                     \
    namespace {                                                                                       \
    struct Class : ::test::GalleryEntry {                                                             \
        void show() override;                                                                         \
        static const bool enrolled;                                                                   \
    };                                                                                                \
    [[maybe_unused]] const bool Class::enrolled =                                                     \
        enrol(__FILE__, __LINE__, Subject(__VA_ARGS__), []() -> GalleryEntry* { return new Class; }); \
    }                                                                                                 \
    void Class::show()
#define GALLERY(...) GALLERY_ENTRY(GALLERY_CLASS(__LINE__), __VA_ARGS__)
