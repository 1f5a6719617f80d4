// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// What the user is told before the power-off: the time left in the tray tip, the warnings 5 minutes,
// 1 minute and 10 seconds before, and cancelling from the tray menu.

#include <gtest/gtest.h>

#include "app/window_commands.h"
#include "shutdown/shutdown.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

// A program started at 12:00:00.400 with shortcuts for starting a countdown and reading back the
// warnings the simulated platform recorded.
struct Pending : test::Program {
    Pending() : Program(at(12, 0, 0, 400)) {}
    // The fields are filled before the mode is ticked and execute is clicked, so the run starts
    // with its duration already in the window.
    void countdown(const std::string& h, const std::string& m, const std::string& s) {
        type(hoursField, h);
        type(minutesField, m);
        type(secondsField, s);
        click(countdownModeBox);
        click(executeButton);
    }
    // Each warning's time left, "" for one withdrawn.
    std::vector<std::string> warned() const {
        std::vector<std::string> left;
        for (const auto& [t, w] : sim.warnings) left.push_back(w ? clockDuration(w->seconds) : "");
        return left;
    }
};

// Hours are neither padded nor wrapped at a day: 360000 seconds read as 100:00:00. Minutes and
// seconds keep two digits, so 5398 = 3600 + 29 * 60 + 58 reads as 1:29:58.
TEST(TimeLeft, ReadsAsHoursMinutesSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* shown;
    };
    const Case cases[] = {{0, "0:00:00"}, {9, "0:00:09"}, {70, "0:01:10"}, {5398, "1:29:58"}, {37800, "10:30:00"},
                          {360000, "100:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(clockDuration(c.seconds), c.shown);
}

TEST(TimeLeft, TheTrayTipCountsDownWhileARunIsActive) {
    Pending r;
    r.countdown("00", "00", "03");
    r.run(4'500);
    // Turns the recorded tips into text in the order they were set; a tip without a time left
    // becomes "idle".
    const auto tips = [](const SimPlatform& sim) {
        std::vector<std::string> left;
        for (const auto& [t, tip] : sim.tips) left.push_back(tip ? clockDuration(tip->seconds) : "idle");
        return left;
    };
    EXPECT_EQ(tips(r.sim), (std::vector<std::string>{"0:00:03", "0:00:02", "0:00:01", "idle"}))
        << "and at ( 0 ) the tip is the program's own again";
    r.click(cancelButton);
    EXPECT_EQ(tips(r.sim).back(), "idle");

    Pending d;
    d.countdown("00", "00", "00");  // the default 10 h 30 min
    d.run(1'000);
    EXPECT_EQ(tips(d.sim).back(), "10:30:00");
}

// A warning is due only if its mark lies below the duration at the start: 1:10 still has 1 minute
// and 10 seconds ahead, while a run of exactly 10 seconds gets none.
TEST(Warnings, OnlyThoseStillAheadWhenTheRunStartsAreGivenEachOnce) {
    struct Case {
        std::string h, m, s;
        std::vector<std::string> warned;
    };
    const Case cases[] = {
        {"0", "0", "30", {"0:00:10"}},
        {"0", "1", "10", {"0:01:00", "0:00:10"}},
        {"0", "6", "0", {"0:05:00", "0:01:00", "0:00:10"}},
        {"10", "0", "0", {"0:05:00", "0:01:00", "0:00:10"}},
        {"0", "0", "10", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h + ":" + c.m + ":" + c.s);
        Pending r;
        r.countdown(c.h, c.m, c.s);
        // The duration plus 3 seconds, in milliseconds: 0:1:10 runs for 73000.
        r.run((std::stoll(c.h) * 3600 + std::stoll(c.m) * 60 + std::stoll(c.s) + 3) * 1000);
        EXPECT_EQ(r.warned(), c.warned);
        // Shows that the run reached its end, so a warning absent from the list was not merely
        // still to come.
        EXPECT_EQ(r.sim.powerOffs.size(), 1u);
    }
}

TEST(Warnings, ACancelledRunWarnsNoMoreAndWithdrawsItsWarning) {
    Pending r;
    r.countdown("0", "1", "10");
    // The 1 minute mark of a 70 second countdown comes after about 10 seconds, so by now that
    // warning has been given and the 10 second one has not.
    r.run(15'000);
    EXPECT_EQ(r.warned(), std::vector<std::string>{"0:01:00"});
    r.click(cancelButton);
    // Runs well past the moment the countdown would have ended, so a timer left going would show
    // up as a warning or a power-off.
    r.run(120'000);
    EXPECT_EQ(r.warned(), (std::vector<std::string>{"0:01:00", ""}));
    EXPECT_TRUE(r.sim.powerOffs.empty());
}

TEST(Warnings, ATimedRunWhoseClockJumpsPastSeveralGivesOnlyTheNearest) {
    test::Program p(at(22, 0, 0, 300));
    p.type(hoursField, "22");
    p.type(minutesField, "10");
    // No mode is clicked: the test relies on the timed mode being the one ticked at start.
    p.click(executeButton);
    p.run(1'000);
    // The jump passes the 5 minute and 1 minute marks together. At the next tick, 22:09:31, 29
    // seconds are left, and one warning carries that real time left instead of a round mark.
    p.sim.jumpTo(at(22, 9, 30, 300));
    p.run(1'000);
    ASSERT_EQ(p.sim.warnings.size(), 1u);
    EXPECT_EQ(p.sim.warnings[0].second, (TimeLeft{29, Action::powerOff}));
}

TEST(TrayCancel, CancelFromTheMenuOrTheWarningRestoresWhatTheCancelButtonDoes) {
    // Plays the same scenario with the given way of cancelling and returns the controls as they
    // stand right after it, so that two ways can be compared. The clock label is left out.
    const auto stateAfterCancel = [](const std::function<void(App&)>& cancel) {
        Pending r;
        // Changes an option from its initial state, so the cancel has more to restore than the run
        // itself.
        r.click(halfHourChimeBox);
        r.countdown("0", "2", "0");
        // 55 seconds are left here, so the 1 minute warning has already been given when the cancel
        // comes.
        r.run(65'000);
        cancel(r.app);
        std::vector<std::string> state;
        for (const Control& c : r.app.form().controls())
            if (c.name != clockLabel)
                for (Prop p : {Prop::text, Prop::checked, Prop::disabled, Prop::interval, Prop::invalid})
                    state.push_back(c.name + " " + std::string(propName(p)) + " " + propertyText(c, p));
        r.run(120'000);
        EXPECT_TRUE(r.sim.powerOffs.empty());
        return state;
    };
    const auto button = stateAfterCancel([](App& a) { a.dispatch(cancelButton, Event::Click); });
    // The tray menu's item, and the warning's action (the Qt side sends it as the cancel button's click).
    EXPECT_EQ(stateAfterCancel([](App& a) { a.dispatch(menuCancelCaption, Event::Click); }), button);
}

}  // namespace
}  // namespace vintaro
