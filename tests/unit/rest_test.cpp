// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The grid at rest: minimised with no run, the program wakes only for the chimes it has to speak, and is
// on time for them however long it slept, across a clock change or a suspend. A restored window shows
// the second it is in at once; a run keeps its second-by-second ticks.

#include <gtest/gtest.h>

#include "app/remote.h"
#include "clock/clock.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

// When each announcement began.
std::vector<LocalMs> chimeStarts(const SimPlatform& sim) {
    // One announcement is several sounds, so its start is taken from the entry whose word is the
    // opening tone. The result keeps the order in which the sounds were logged.
    std::vector<LocalMs> starts;
    for (const SimPlatform::Sound& s : sim.sounds)
        if (s.word == "提示音") starts.push_back(s.at);
    return starts;
}

// Started at 12:10 and minimised (the minimise button's short pause passed).
struct Minimised : test::Program {
    // The simulated clock stands 200 ms past `start` when a test body begins, so with the default
    // it reads 12:10:00.700, and the second's own tick has already gone by.
    explicit Minimised(LocalMs start = at(12, 10, 0, 500)) : Program(start) {
        click(minimizeButton);
        run(200);
    }
};

// Calls the calculation directly, with no program running. A wake lies strictly after `now` and
// carries the tick delay: at exactly 12:30:00.000 the 12:30 wake is still ahead, but at 12:30 plus
// the delay the answer is already 13:00.
TEST(NextChimeWake, IsTheFirstChimeSecondStillAhead) {
    struct Case {
        LocalMs now;
        ChimeRules rules;
        // Empty when the rules leave no chime to wake for, either because none is switched on or
        // because quiet hours cover each one.
        std::optional<LocalMs> wake;
    };
    const ChimeRules both{.hourly = true, .halfHour = true};
    // The quarter rule stands for minutes 15 and 45, so from 12:16 it gives 12:45 by itself, and
    // 12:30 once the half-hour rule joins it. Quiet hours are minutes of the day, the start
    // included and the end not: with 23:00 to 07:00, an hourly chime skips 23:00 and is next due
    // at 07:00.
    const Case cases[] = {
        {at(12, 10, 0, 500), both, at(12, 30, 0, kTickDelayMs)},
        {at(12, 10, 0, 500), {.hourly = true}, at(13, 0, 0, kTickDelayMs)},
        {at(12, 40, 0, 0), {.halfHour = true}, at(13, 30, 0, kTickDelayMs)},
        {at(12, 10, 0, 500), {}, std::nullopt},
        {at(12, 30, 0, 0), both, at(12, 30, 0, kTickDelayMs)},  // its tick is still to come
        {at(12, 30, 0, kTickDelayMs), both, at(13, 0, 0, kTickDelayMs)},
        {at(2024, 5, 1, 23, 59, 59, 999), {.hourly = true}, at(2024, 5, 2, 0, 0, 0, kTickDelayMs)},
        {at(12, 10, 0, 500), {.quarter = true}, at(12, 15, 0, kTickDelayMs)},
        {at(12, 16, 0, 0), {.quarter = true}, at(12, 45, 0, kTickDelayMs)},
        {at(12, 16, 0, 0), {.hourly = true, .halfHour = true, .quarter = true}, at(12, 30, 0, kTickDelayMs)},
        // Quiet hours: the first chime after them, across midnight.
        {at(2024, 5, 1, 22, 50, 0, 0), {.hourly = true, .quiet = QuietHours{23 * 60, 7 * 60}},
         at(2024, 5, 2, 7, 0, 0, kTickDelayMs)},
        {at(2024, 5, 1, 22, 50, 0, 0), {.halfHour = true, .quiet = QuietHours{23 * 60, 7 * 60}},
         at(2024, 5, 2, 7, 30, 0, kTickDelayMs)},
        {at(2024, 5, 1, 12, 10, 0, 0), {.hourly = true, .quiet = QuietHours{12 * 60, 12 * 60}},
         at(13, 0, 0, kTickDelayMs)},  // equal ends: never quiet
        // Quiet but for 07:00 to 07:05, and no half-hour chime in it: nothing to wake for, ever.
        {at(12, 10, 0, 500), {.halfHour = true, .quiet = QuietHours{7 * 60 + 5, 7 * 60}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(clockText(toDateTime(c.now)) + (c.rules.hourly ? " hourly" : "") +
                     (c.rules.halfHour ? " half" : "") + (c.rules.quarter ? " quarter" : "") +
                     (c.rules.quiet ? " quiet" : ""));
        EXPECT_EQ(nextChimeWake(c.now, c.rules), c.wake);
    }
}

// Counts wakeups as well as sounds, since a program that still ticked each second would chime on
// time too and pass on the sounds alone.
TEST(Rest, MinimisedAndIdleItWakesOnlyForTheChimesItSpeaks) {
    struct Case {
        const char* what;
        bool hourly, halfHour;
        int wakeups;  // over 12:10:00.7 to 15:10
        std::vector<LocalMs> starts;
    };
    const Case cases[] = {
        {"both", true, true, 6,
         {at(12, 30, 0, 1), at(13, 0, 0, 1), at(13, 30, 0, 1), at(14, 0, 0, 1), at(14, 30, 0, 1), at(15, 0, 0, 1)}},
        {"hourly only", true, false, 3, {at(13, 0, 0, 1), at(14, 0, 0, 1), at(15, 0, 0, 1)}},
        {"neither", false, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Minimised p;
        // Both boxes start ticked, so a case has to clear just the ones it does without.
        if (!c.hourly) p.app.formForTest().setChecked(hourlyChimeBox, false);
        if (!c.halfHour) p.app.formForTest().setChecked(halfHourChimeBox, false);
        // Lets a wakeup asked for before the boxes changed run out, so that it is not counted
        // against the case.
        p.runTo(at(12, 10, 1, 500));
        const int before = p.sim.wakeups;
        p.runTo(at(15, 10, 0, 0));
        EXPECT_EQ(p.sim.wakeups - before, c.wakeups);
        EXPECT_EQ(chimeStarts(p.sim), c.starts);
    }
}

// Each change is made at 12:50:00.3, while the program sleeps towards 13:00. Set back to 11:59, it
// has to speak at 12:00 first; after three hours suspended it is 15:50, and the hours slept
// through must not be made up late, so 16:00 comes first.
TEST(Rest, TheChimeIsOnTimeAfterAClockChangeOrASuspendWhileAsleep) {
    struct Case {
        const char* what;
        void (*change)(SimPlatform&);
        std::vector<LocalMs> starts;
    };
    const Case cases[] = {
        {"clock set forward", [](SimPlatform& s) { s.setClock(at(12, 58, 0, 300)); }, {at(13, 0, 0, 1)}},
        {"clock set back", [](SimPlatform& s) { s.setClock(at(11, 59, 0, 300)); }, {at(12, 0, 0, 1), at(13, 0, 0, 1)}},
        {"suspended 5 minutes", [](SimPlatform& s) { s.suspend(5 * 60'000); }, {at(13, 0, 0, 1)}},
        {"suspended across the hour", [](SimPlatform& s) { s.suspend(3 * 3'600'000); }, {at(16, 0, 0, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Minimised p(at(12, 40, 0, 500));
        p.app.formForTest().setChecked(halfHourChimeBox, false);
        p.runTo(at(12, 50, 0, 300));
        c.change(p.sim);
        p.run(2 * 3'600'000);
        // Two hours can reach past the last start a case lists: set forward to 12:58, the run also
        // takes in 14:00. Later chimes are dropped here, while an unexpected earlier one stays in
        // and fails the comparison.
        std::vector<LocalMs> within;
        for (LocalMs s : chimeStarts(p.sim))
            if (s < c.starts.back() + 1000) within.push_back(s);
        EXPECT_EQ(within, c.starts);
    }
}

TEST(Rest, ARestoredWindowShowsTheSecondItIsInAtOnceAndTicksFromThere) {
    struct Case {
        const char* how;
        void (*restore)(App&);
    };
    const Case cases[] = {
        {"tray double click", [](App& a) { a.dispatch(MainWindow, Event::Tray, TrayCode::doubleClick); }},
        {"menu open", [](App& a) { a.dispatch(menuOpenCaption, Event::Click); }},
        {"the desktop (taskbar entry)", [](App& a) { a.followWindowState(WindowState::normal); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Minimised p;
        p.runTo(at(14, 22, 7, 640));
        std::vector<std::pair<LocalMs, std::string>> shown;
        // Hooked up before the restore, so the text written during that call is recorded with its
        // time, 14:22:07.640, and not just the ticks after it.
        p.app.mirror = [&](const Control& control, Prop prop) {
            if (control.name == clockLabel && prop == Prop::text) shown.emplace_back(p.sim.nowMs(), *control.text);
        };
        c.restore(p.app);
        EXPECT_EQ(p.app.form().windowState(), WindowState::normal);
        p.runTo(at(14, 22, 9, 500));
        // The first entry falls in mid-second, the next two back on the tick's place in the
        // second. An extra or repeated write of the label would fail as well.
        EXPECT_EQ(shown, (std::vector<std::pair<LocalMs, std::string>>{
                             {at(14, 22, 7, 640), "（2024-5-1 ※ 14：22：7）"},
                             {at(14, 22, 8, kTickDelayMs), "（2024-5-1 ※ 14：22：8）"},
                             {at(14, 22, 9, kTickDelayMs), "（2024-5-1 ※ 14：22：9）"}}));
    }
}

// Here the window state comes from outside, without the click on the program's own button that the
// other tests start from.
TEST(Rest, AWindowTheDesktopMinimisesRestsToo) {
    test::Program p(at(12, 10, 0, 500));
    p.app.followWindowState(WindowState::minimized);
    p.runTo(at(12, 10, 1, 500));
    const int before = p.sim.wakeups;
    // Stops a second short of 12:30, where the half-hour chime would rightly wake it.
    p.runTo(at(12, 29, 59, 0));
    EXPECT_EQ(p.sim.wakeups, before);
}

TEST(Rest, ARunStartedWhileMinimisedCountsEverySecondAndTheGridRestsAgainAfterIt) {
    Minimised p;
    p.runTo(at(12, 15, 0, 300));
    scheduleIn(p.app, 120);
    std::vector<std::string> notices;
    // Set after the run has started, so a notice written by `scheduleIn` itself is not among those
    // counted.
    p.app.mirror = [&](const Control& c, Prop prop) {
        if (c.name == noticeLabel && prop == Prop::text) notices.push_back(*c.text);
    };
    const int before = p.sim.wakeups;
    p.runTo(at(12, 15, 10, 500));
    // From 12:15:00.3 to 12:15:10.5 ten seconds begin, each with one wakeup and one notice. The
    // first tick still shows the full 120, so the tenth shows 120 - 9 = 111.
    EXPECT_EQ(p.sim.wakeups - before, 10);
    ASSERT_EQ(notices.size(), 10u);
    EXPECT_EQ(notices.back(), "( 111 )");
    EXPECT_EQ(p.sim.tips.back().second, (TimeLeft{111, Action::powerOff}));

    cancelRun(p.app);
    p.runTo(at(12, 15, 11, 500));  // the wakeup already asked for
    const int idle = p.sim.wakeups;
    p.runTo(at(12, 29, 59, 0));
    EXPECT_EQ(p.sim.wakeups, idle);
    // Resting again must not lose the chime: the wake for 12:30 has to be in place after the
    // cancelled run.
    p.runTo(at(12, 30, 1, 0));
    EXPECT_EQ(chimeStarts(p.sim), (std::vector<LocalMs>{at(12, 30, 0, 1)}));
}

// The counterpart to the resting cases: ten minutes in view cost 600 wakeups, one for each second
// begun.
TEST(Rest, AVisibleWindowTicksEverySecond) {
    test::Program p(at(12, 10, 0, 500));
    const int before = p.sim.wakeups;
    p.runTo(at(12, 20, 0, 500));
    EXPECT_EQ(p.sim.wakeups - before, 600);
}

}  // namespace
}  // namespace vintaro
