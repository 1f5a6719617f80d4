// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The whole program used at random and for a long time on the simulated platform, checked against what
// must always hold: no power-off but on "( 1 )" (or "( 0 )" again for a countdown whose request the
// system refused), none after a cancel or once an exit has started,
// cancel gives back the initial state, every second is shown once and nothing piles up.

#include <gtest/gtest.h>

#include <random>

#include "clock/clock.h"
#include "core/text.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

constexpr ControlName kFields[] = {hoursField, minutesField, secondsField};

std::string randomFieldText(std::mt19937& random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % n); };
    switch (pick(12)) {
        case 0: return "";
        case 1: return " ";
        case 2: return std::to_string(pick(100));
        case 3: return (pick(10) < 5 ? "0" : "") + std::to_string(pick(10));
        case 4: return "-" + std::to_string(pick(100));
        case 5: return std::to_string(pick(100)) + "." + std::to_string(pick(10));
        case 6: return std::string(1 + pick(30), '9');
        case 7: return "１２";
        case 8: return std::string(5000, static_cast<char>('0' + pick(10)));
        case 9: return std::to_string(pick(10)) + "e9";
        case 10: return "2abc";
        default: return "00";
    }
}

// What cancel gives back as it was at start: everything the user sees and sets, and both engines
// stopped. (The clock, the window, the always-running timers and the countdown's hidden working fields
// go their own way.)
std::vector<std::string> restorableState(const Form& form) {
    std::vector<std::string> state;
    for (ControlName c : {noticeLabel, timedModeBox, countdownModeBox, hourlyChimeBox, halfHourChimeBox,
                          hoursField, minutesField, secondsField, executeButton, countdownTimer, targetTimer})
        for (Prop p : {Prop::text, Prop::checked, Prop::disabled, Prop::interval, Prop::invalid})
            state.push_back(std::string(c) + " " + std::string(propName(p)) + "=" + propertyText(form.control(c), p));
    return state;
}

TEST(Soak, RandomUseNeverPowersOffWhenItMustNot) {
    const std::vector<std::string> initial = restorableState(Form());
    std::mt19937 random(20261213);
    const auto pick = [&](int n) { return static_cast<int>(random() % n); };
    int powerOffs = 0, runs = 0;

    for (int sequence = 0; sequence < 5000; ++sequence) {
        test::Program p(at(2026, 12, 13, pick(24), pick(60), pick(60), pick(1000)));
        bool armed = false, exiting = false;
        bool refused = false;  // the run's last request was refused: a countdown asks again on "( 0 )"
        std::vector<std::string> faults;
        p.sim.answer = [&] {
            const std::string notice = p.text(noticeLabel);
            if (notice != "( 1 )" && !(notice == "( 0 )" && refused)) faults.push_back("power-off on " + notice);
            if (!armed) faults.emplace_back("power-off after a cancel");
            if (exiting) faults.emplace_back("power-off after the exit began");
            ++powerOffs;
            refused = pick(3) == 0;
            return SimPlatform::Answer{refused ? ActionReply{Outcome::refused, Refusal::notPermitted, "no"} : ActionReply{}};
        };
        p.sim.lateness = [&] { return pick(50) == 0 ? 1000 + pick(4000) : pick(300); };

        for (int step = 0; step < 25 && !p.sim.ended; ++step) {
            switch (pick(16)) {
                case 0: p.click(timedModeBox); break;
                case 1: p.click(countdownModeBox); break;
                case 2: p.click(hourlyChimeBox); break;
                case 3: p.click(halfHourChimeBox); break;
                case 4:
                case 5:
                    if (!p.app.form().disabled(executeButton) && !exiting) {
                        armed = true;
                        ++runs;
                        // A new run starts only with a mode ticked and every field a number.
                        const Form& f = p.app.form();
                        bool starts = f.checked(timedModeBox) || f.checked(countdownModeBox);
                        for (ControlName field : kFields) starts = starts && readNumber(f.text(field)).has_value();
                        if (starts) refused = false;
                    }
                    p.click(executeButton);
                    break;
                case 6:
                    p.click(cancelButton);
                    armed = false;
                    refused = false;
                    if (!exiting) {
                        EXPECT_EQ(restorableState(p.app.form()), initial) << sequence << "/" << step;
                    }
                    break;
                case 7: p.click(minimizeButton); break;
                case 8: p.app.dispatch(MainWindow, Event::Tray, TrayCode::doubleClick); break;
                case 9:
                    if (pick(8) == 0) {
                        exiting = true;
                        p.click(pick(2) ? closeButton : menuExitCaption);
                    }
                    break;
                case 10: {
                    const ControlName field = kFields[pick(3)];
                    if (!p.app.form().disabled(field)) p.app.typed(field, randomFieldText(random));
                    break;
                }
                case 11: {
                    // A time a few seconds ahead: as a duration mostly zeros, as a target close by.
                    const DateTime soon = toDateTime(p.sim.nowMs() + 1000 * (1 + pick(8)));
                    const bool timed = p.app.form().checked(timedModeBox);
                    const int values[] = {timed ? soon.hour : 0, timed ? soon.minute : 0, timed ? soon.second : 1 + pick(8)};
                    for (int i = 0; i < 3; ++i)
                        if (!p.app.form().disabled(kFields[i])) p.app.typed(kFields[i], std::to_string(values[i]));
                    break;
                }
                case 12: p.sim.jumpTo(p.sim.nowMs() + (pick(2) ? 1 : -1) * (1 + pick(3)) * 3'600'000LL); break;
                case 13: p.run(pick(5) == 0 ? 60'000 + pick(600'000) : pick(3000)); break;
                default: p.run(pick(1500)); break;
            }
        }
        p.run(3'000);
        ASSERT_EQ(faults, std::vector<std::string>{}) << "sequence " << sequence;
    }
    // The sequences did reach power-offs, so the checks above were put to work.
    EXPECT_GT(runs, 5000);
    EXPECT_GT(powerOffs, 250);
}

TEST(Soak, AWeekOfChimesShowsEverySecondOnceAndKeepsNothing) {
    const LocalMs start = at(2026, 12, 7, 0, 0, 0, 400);
    const LocalMs end = start + 7 * 86'400'000LL;
    test::Program p(start);
    std::mt19937 random(7);
    p.sim.lateness = [&] { return static_cast<int>(random() % 300); };
    std::int64_t shown = 0, expected = secondOf(start) + 1;
    bool inOrder = true;
    p.app.mirror = [&](const Control& c, Prop prop) {
        if (c.name != clockLabel || prop != Prop::text) return;
        inOrder = inOrder && *c.text == clockText(toDateTime(expected * 1000));
        ++expected;
        ++shown;
    };
    std::size_t announcements = 0;
    for (LocalMs hour = start; hour < end; hour += 3'600'000) {
        p.runTo(hour + 3'600'000 - 1000);
        for (const SimPlatform::Sound& s : p.sim.sounds) announcements += s.word == "现在时间";
        p.sim.sounds.clear();  // the record is the test's, not the program's
        ASSERT_LE(p.app.routinesKept(), 1u);
    }
    p.runTo(end + 10'000);
    for (const SimPlatform::Sound& s : p.sim.sounds) announcements += s.word == "现在时间";
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(shown, 7 * 86'400 + 10);
    EXPECT_EQ(announcements, 7u * 48u) << "00:30 on the first day to 00:00 after the last";
    EXPECT_EQ(p.app.routinesKept(), 0u);
}

}  // namespace
}  // namespace vintaro
