// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Runs that act when the work is done: readings over virtual time, and the second the warning comes
// (the conditions all held), or never.

#include <algorithm>
#include <cmath>
#include <map>

#include "app/remote.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;
using test::Program;

const LocalMs kStart = at(12, 0, 0, 500);

// A reading `second` seconds after the run began; no value: it could not be read.
struct Reading {
    double second;
    std::optional<double> value;
    bool lasting = false;
    bool noPlayer = false;
};

struct Case {
    const char* what;
    std::vector<Condition> conditions;
    std::vector<std::pair<ConditionKind, Reading>> readings;
    std::optional<int> warnsAt;  // seconds after the start, rounded up; none: never
};

// Feeds the readings in time order and reports when the warning before the action came.
std::optional<int> warningSecond(const Case& c) {
    Program m(kStart);
    EXPECT_EQ(whenQuiet(m.app, c.conditions), std::nullopt);
    for (const auto& [kind, r] : c.readings) {
        m.runTo(kStart + static_cast<LocalMs>(r.second * 1000));
        m.sim.feed({.kind = kind, .value = r.value, .lasting = r.lasting, .noPlayer = r.noPlayer});
    }
    m.runTo(kStart + 400'000);
    for (const auto& [when, left] : m.sim.warnings)
        if (left) {
            EXPECT_EQ(left->seconds, kConditionGrace) << c.what;
            return static_cast<int>(std::ceil((when - kStart) / 1000.0));
        }
    return std::nullopt;
}

// A polled source: one reading every `pace` seconds from `from` to `to`, each `value(second)`.
template <typename Value>
std::vector<std::pair<ConditionKind, Reading>> every(ConditionKind kind, int pace, int from, int to, Value value) {
    std::vector<std::pair<ConditionKind, Reading>> out;
    for (int s = from; s <= to; s += pace) out.push_back({kind, {double(s), value(s)}});
    return out;
}

std::vector<std::pair<ConditionKind, Reading>> join(std::vector<std::pair<ConditionKind, Reading>> a,
                                                    const std::vector<std::pair<ConditionKind, Reading>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::stable_sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.second.second < y.second.second; });
    return a;
}

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(warningSecond(c), c.warnsAt) << c.what;
}

constexpr auto cpu = ConditionKind::cpu;
constexpr auto net = ConditionKind::network;
constexpr auto idle = ConditionKind::idle;
constexpr auto media = ConditionKind::media;

// Each reading stands for the time since the one before (the first: since the start).
TEST(Conditions, CpuQuietForItsWholePeriod) {
    const std::vector<Condition> below10For30{{cpu, 10, 30}};
    const auto quietBut = [](std::map<int, std::optional<double>> loud) {
        return every(cpu, 5, 5, 200, [loud](int s) { return loud.contains(s) ? loud.at(s) : std::optional(5.0); });
    };
    check({
        {"quiet all along", below10For30, quietBut({}), 30},
        {"busy once", below10For30, quietBut({{15, 80.0}}), 45},
        {"a burst in the last reading of the period", below10For30, quietBut({{30, 50.0}}), 60},
        {"at the threshold is not below it", below10For30, quietBut({{5, 10.0}}), 35},
        {"a reading that failed is not a quiet one", below10For30, quietBut({{10, std::nullopt}}), 40},
        {"never readable", below10For30, every(cpu, 5, 5, 200, [](int) { return std::optional<double>(); }), {}},
        {"always busy", below10For30, every(cpu, 5, 5, 200, [](int) { return std::optional(95.0); }), {}},
        {"no readings at all", below10For30, {}, {}},
    });
}

TEST(Conditions, NetworkQuietForItsWholePeriod) {
    const std::vector<Condition> below50KFor60{{net, 50'000, 60}};
    const auto download = [](int until) {
        return every(net, 5, 5, 300, [until](int s) { return std::optional(s <= until ? 2'000'000.0 : 1'000.0); });
    };
    check({
        {"finished at once", below50KFor60, download(0), 60},
        {"finished after two minutes", below50KFor60, download(120), 180},
        {"a read error in the last second of the period", below50KFor60,
         every(net, 1, 1, 200, [](int s) { return s == 60 ? std::nullopt : std::optional(10.0); }), 120},
        {"never finishes", below50KFor60, download(1000), {}},
    });
}

// An idle reading is the time since the last input; a watch that fired stands until the next reading.
TEST(Conditions, IdleForItsWholePeriod) {
    const std::vector<Condition> idle60{{idle, 0, 60}};
    const auto away = [](int lastInput) {
        return every(idle, 5, 0, 300, [lastInput](int s) { return std::optional((s - std::min(s, lastInput)) * 1000.0); });
    };
    check({
        {"away from the start", idle60, away(0), 60},
        {"input at 40 s", idle60, away(40), 100},
        {"input a second before the period was full", idle60, away(59), 120},
        {"idle time cannot be read", idle60, every(idle, 5, 0, 300, [](int) { return std::optional<double>(); }), {}},
        {"a watch fires at the period and stands", idle60,
         {{idle, {0, 0.0}}, {idle, {75, 60'000.0, true}}}, 75},
        {"the user comes back before the warning: none", idle60,
         {{idle, {0, 0.0}}, {idle, {30, 0.0}}}, {}},
    });
}

// The players' state stands until it changes; with no player at all the run waits for one.
TEST(Conditions, MediaStoppedForItsWholePeriod) {
    const std::vector<Condition> stopped30{{media, 0, 30}};
    check({
        {"paused from the start", stopped30, {{media, {0, 0.0, true}}}, 31},
        {"the film ends at 100 s", stopped30, {{media, {0, 1.0, true}}, {media, {100, 0.0, true}}}, 131},
        {"played again in the last second", stopped30,
         {{media, {0, 0.0, true}}, {media, {29.5, 1.0, true}}, {media, {30, 0.0, true}}}, 61},
        {"no player ever", stopped30, {{media, {0, 0.0, true, true}}}, {}},
        {"no player, then one plays and stops", stopped30,
         {{media, {0, 0.0, true, true}}, {media, {10, 1.0, true}}, {media, {20, 0.0, true}}}, 51},
        {"the player quits after the film", stopped30,
         {{media, {0, 1.0, true}}, {media, {20, 0.0, true, true}}}, 51},
        {"a state that cannot be read", stopped30, {{media, {0, std::nullopt, true}}}, {}},
    });
}

// All at once: the last one to hold brings the warning, and any that breaks holds it back.
TEST(Conditions, SeveralMustHoldAtOnce) {
    const std::vector<Condition> cpuAndNet{{cpu, 10, 30}, {net, 50'000, 30}};
    const auto quietCpu = every(cpu, 5, 5, 300, [](int) { return std::optional(2.0); });
    const auto netUntil = [](int until) {
        return every(net, 5, 5, 300, [until](int s) { return std::optional(s <= until ? 1e6 : 10.0); });
    };
    check({
        {"both quiet", cpuAndNet, join(quietCpu, netUntil(0)), 30},
        {"the download ends at 40 s", cpuAndNet, join(quietCpu, netUntil(40)), 70},
        {"the CPU busy while the network is quiet", cpuAndNet,
         join(every(cpu, 5, 5, 300, [](int s) { return std::optional(s <= 50 ? 90.0 : 2.0); }), netUntil(0)), 80},
        {"one never readable", cpuAndNet, join(quietCpu, every(net, 5, 5, 300, [](int) { return std::optional<double>(); })),
         {}},
    });
}

struct Waiting : ::testing::Test {
    Program m{kStart};
    void quietCpu(int from, int to) {
        for (int s = from; s <= to; s += 5) {
            m.runTo(kStart + s * 1000LL);
            m.sim.feed({.kind = cpu, .value = 1.0});
        }
    }
};

// Once they hold: one warning with a minute left, the count, one request; the readings stop with it.
TEST_F(Waiting, WarnsAMinuteAheadThenActsOnce) {
    ASSERT_EQ(whenQuiet(m.app, {{cpu, 10, 30}}, Action::suspend), std::nullopt);
    EXPECT_TRUE(m.sim.samplingFor);
    EXPECT_EQ(m.sim.keptAwakeFor(), Action::suspend);
    quietCpu(5, 95);
    ASSERT_FALSE(m.sim.warnings.empty());
    EXPECT_EQ(m.sim.warnings.front(), (std::pair{kStart + 30'000, std::optional(TimeLeft{60, Action::suspend})}));
    m.runTo(kStart + 200'000);
    ASSERT_EQ(m.sim.requests.size(), 1u);
    EXPECT_EQ(m.sim.requests[0].first, at(12, 1, 31, kTickDelayMs));
    EXPECT_FALSE(m.sim.samplingFor) << "no readings once the action is asked for";
    EXPECT_EQ(m.sim.keptRun(), std::nullopt) << "a condition run is never kept for a later start";
}

TEST_F(Waiting, CancelDuringTheWarningActsNever) {
    ASSERT_EQ(whenQuiet(m.app, {{cpu, 10, 30}}), std::nullopt);
    quietCpu(5, 50);
    ASSERT_FALSE(m.sim.warnings.empty());
    cancelRun(m.app);
    EXPECT_FALSE(m.sim.samplingFor);
    EXPECT_EQ(m.sim.waits.back().second, std::nullopt);
    quietCpu(55, 300);
    EXPECT_TRUE(m.sim.requests.empty());
    EXPECT_EQ(m.text(noticeLabel), std::string(idleNotice));
}

// A condition that breaks during the warning takes it back; once it holds again, a new one comes.
TEST_F(Waiting, BrokenDuringTheWarningWaitsAgain) {
    ASSERT_EQ(whenQuiet(m.app, {{cpu, 10, 30}}), std::nullopt);
    quietCpu(5, 40);
    for (int s = 45; s <= 120; s += 5) {
        m.runTo(kStart + s * 1000LL);
        m.sim.feed({.kind = cpu, .value = 70.0});
        if (s == 45) {
            EXPECT_EQ(m.sim.warnings.back().second, std::nullopt) << "withdrawn";
            EXPECT_EQ(m.text(noticeLabel), std::string(idleNotice));
        }
    }
    EXPECT_TRUE(m.sim.requests.empty());
    quietCpu(125, 160);
    EXPECT_EQ(m.sim.warnings.back(), (std::pair{kStart + 150'000, std::optional(TimeLeft{60, Action::powerOff})}));
    m.runTo(kStart + 300'000);
    EXPECT_EQ(m.sim.requests.size(), 1u);
}

// A sleep is no quiet time: the period begins again after it.
TEST_F(Waiting, ASleepStartsThePeriodAgain) {
    ASSERT_EQ(whenQuiet(m.app, {{cpu, 10, 30}}), std::nullopt);
    quietCpu(5, 25);
    m.sim.suspend(3'600'000);
    const LocalMs back = m.sim.nowMs();
    for (int s = 1; s <= 8; ++s) {
        m.runTo(back + s * 5000LL);
        m.sim.feed({.kind = cpu, .value = 1.0});
    }
    ASSERT_FALSE(m.sim.warnings.empty());
    EXPECT_GE(m.sim.warnings.front().first, back + 30'000);
}

TEST_F(Waiting, ASourceThatDoesNotAnswerStartsNothing) {
    m.sim.cannotSample = {idle};
    EXPECT_EQ(whenQuiet(m.app, {{cpu, 10, 30}, {idle, 0, 600}}), idle);
    EXPECT_FALSE(m.app.run().active());
    EXPECT_FALSE(m.sim.samplingFor);
    EXPECT_FALSE(m.app.form().disabled(executeButton));
}

// What the window and the tray are told: each change of a reading, and the reading that turned it.
TEST_F(Waiting, ShowsHowItStandsAndTracesTheReadingsThatTurnIt) {
    ASSERT_EQ(whenQuiet(m.app, {{net, 50'000, 30}}), std::nullopt);
    ASSERT_TRUE(m.sim.waits.back().second);
    EXPECT_EQ(m.sim.waits.back().second->conditions.at(0).reading, std::nullopt);
    m.runTo(kStart + 5000);
    m.sim.feed({.kind = net, .value = 1.2e6});
    EXPECT_EQ(m.sim.waits.back().second->conditions.at(0).reading, 1.2e6);
    EXPECT_TRUE(m.sim.turned.empty()) << "busy as before: nothing turned";
    m.runTo(kStart + 10'000);
    m.sim.feed({.kind = net, .value = 100.0});
    ASSERT_EQ(m.sim.turned.size(), 1u) << "began to hold";
    m.runTo(kStart + 15'000);
    m.sim.feed({.kind = net, .value = 200.0});
    EXPECT_EQ(m.sim.turned.size(), 1u) << "quiet as before";
    m.runTo(kStart + 20'000);
    m.sim.feed({.kind = net, .value = std::nullopt});
    ASSERT_EQ(m.sim.turned.size(), 2u);
    EXPECT_TRUE(std::get<2>(m.sim.turned.back()).unreadable);
}

TEST(Conditions, ParsedStrictly) {
    const ConditionDefaults d;
    struct Parse {
        const char* text;
        std::optional<Condition> expected;
    };
    const Parse cases[] = {
        {"idle=10m", Condition{idle, 0, 600}},
        {"idle", std::nullopt},
        {"idle=0", std::nullopt},
        {"media", Condition{media, 0, d.mediaSeconds}},
        {"media=45s", Condition{media, 0, 45}},
        {"cpu=10%", Condition{cpu, 10, d.cpuSeconds}},
        {"cpu=10:5m", Condition{cpu, 10, 300}},
        {"cpu=10%:1:30", Condition{cpu, 10, 90}},
        {"cpu=0%", std::nullopt},
        {"cpu=100%", std::nullopt},
        {"cpu=-5%", std::nullopt},
        {"cpu=10%:", std::nullopt},
        {"network=50K", Condition{net, 50'000, d.networkSeconds}},
        {"network=1.5M:2m", Condition{net, 1'500'000, 120}},
        {"network=800B/s", Condition{net, 800, d.networkSeconds}},
        {"network=0", std::nullopt},
        {"network=5G", std::nullopt},
        {"network=1e9", std::nullopt},
        {"disk=5%", std::nullopt},
        {"cpu=10%:5m:extra", std::nullopt},
    };
    for (const Parse& p : cases) EXPECT_EQ(parseKeyedCondition(p.text, d), p.expected) << p.text;
}

}  // namespace
}  // namespace vintaro
