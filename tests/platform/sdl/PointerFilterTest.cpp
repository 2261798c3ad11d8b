/*
 * Checks two parts of pointer handling without opening a window: which pointer events are let
 * through, and where a window point lands on the canvas. Both tests walk a table of cases, and a
 * failure names its row. PointerFilter remembers which pointer is down from one call to the next,
 * so the order of events within a row matters. CanvasView is fitted anew to the output size of
 * each row.
 */
#include <gtest/gtest.h>

#include "platform/sdl/CanvasView.h"
#include "platform/sdl/PointerFilter.h"

using platform::Vec2;
using platform::sdl::CanvasView;
using platform::sdl::PointerFilter;
using Source = PointerFilter::Source;
using Action = PointerFilter::Action;

TEST(PointerFilter, OnePointerAtATime) {
    struct Event {
        Source source;
        int64_t id;
        Action action;
        bool accepted;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
    };
    const std::vector<Case> cases = {
        {"mouse press, drag, release",
         {{Source::Mouse, 0, Action::Down, true}, {Source::Mouse, 0, Action::Move, true}, {Source::Mouse, 0, Action::Up, true}}},
        {"mouse moves with no button down are dropped", {{Source::Mouse, 0, Action::Move, false}}},
        {"a second finger is dropped until the first lifts",
         {{Source::Touch, 1, Action::Down, true},
          {Source::Touch, 2, Action::Down, false},
          {Source::Touch, 2, Action::Move, false},
          {Source::Touch, 1, Action::Move, true},
          {Source::Touch, 2, Action::Up, false},
          {Source::Touch, 1, Action::Up, true},
          {Source::Touch, 2, Action::Down, true}}},
        {"mouse and touch never both at once",
         {{Source::Touch, 7, Action::Down, true},
          {Source::Mouse, 0, Action::Down, false},
          {Source::Mouse, 0, Action::Up, false},
          {Source::Touch, 7, Action::Up, true},
          {Source::Mouse, 0, Action::Down, true}}},
        {"a release without a press is dropped", {{Source::Mouse, 0, Action::Up, false}}},
    };
    for (const auto& c : cases) {
        // A new filter for each row: the second-finger row ends with finger 2 still down, which
        // would make a shared filter drop the press of the next row.
        PointerFilter filter;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            const Event& e = c.events[i];
            EXPECT_EQ(filter.Accept(e.source, e.id, e.action), e.accepted) << c.name << ", event " << i;
        }
    }
}

TEST(CanvasView, WindowPointsMapOntoTheLetterboxedCanvas) {
    struct Case {
        const char* name;
        float outputWidth, outputHeight;
        Vec2 windowPoint;
        Vec2 canvasPoint;
    };
    // An output of 1000 x 640 is scaled by the smaller of 1000/720 and 640/1280, which is 0.5. The
    // canvas then takes 360 columns and leaves bars of 320. Window x 320 becomes (320 - 500) / 0.5
    // = -360, the canvas edge, and x 0 becomes -1000: points on a bar are not clamped.
    const std::vector<Case> cases = {
        {"default window centre", 405, 720, {202.5f, 360}, {0, 0}},
        {"default window top left", 405, 720, {0, 0}, {-360, 640}},
        {"default window bottom right", 405, 720, {405, 720}, {360, -640}},
        {"canvas-sized output", 720, 1280, {720, 0}, {360, 640}},
        {"wide window: bars left and right", 1000, 640, {500, 320}, {0, 0}},
        {"wide window: canvas edge after the bar", 1000, 640, {320, 0}, {-360, 640}},
        {"tall window: bars top and bottom", 360, 1000, {180, 180}, {0, 640}},
        {"a point on a bar lies outside the canvas", 1000, 640, {0, 320}, {-1000, 0}},
    };
    for (const auto& c : cases) {
        const CanvasView view = CanvasView::Fit(c.outputWidth, c.outputHeight);
        const Vec2 p = view.ToCanvas(c.windowPoint.x, c.windowPoint.y);
        EXPECT_NEAR(p.x, c.canvasPoint.x, 1e-3) << c.name;
        EXPECT_NEAR(p.y, c.canvasPoint.y, 1e-3) << c.name;
        // Mapping back must give the starting point, also for a point on a bar.
        EXPECT_NEAR(view.ToOutputX(p.x), c.windowPoint.x, 1e-3) << c.name << " (back)";
        EXPECT_NEAR(view.ToOutputY(p.y), c.windowPoint.y, 1e-3) << c.name << " (back)";
    }
}
