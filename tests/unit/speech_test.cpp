// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The spoken time: which clips play, in which order, with which pauses, and when.

#include <gtest/gtest.h>

#include "sim_fixture.h"
#include "shutdown/shutdown.h"
#include "speech/announce.h"

namespace vintaro {
namespace {

using test::at;
using Clips = std::vector<std::pair<std::string, int>>;

const Clips kIntro{{"提示音", 500}, {"现在时间", 2000}};

Clips withIntro(Clips time) {
    Clips all = kIntro;
    all.insert(all.end(), time.begin(), time.end());
    return all;
}

// Runs the announcement of the time now to its end on `sim` and returns what was played.
Clips announce(SimPlatform& sim) {
    Task task = announceNow(sim);
    task.start();
    sim.advance(10'000);
    EXPECT_TRUE(task.done());
    return sim.clipsSince(0);
}

// As the hourly chime calls it, at hour:minute.
Clips announce(int hour, int minute) {
    SimPlatform sim(at(hour, minute, 0, 2));
    return announce(sim);
}

TEST(Announcement, ReadsHourAndMinuteTheChineseWay) {
    struct Case {
        int hour, minute;
        Clips clips;
    };
    const Case cases[] = {
        {13, 0, {{"十", 800}, {"三", 500}, {"点", 500}, {"零", 500}, {"零", 500}, {"分", 0}}},
        {20, 5, {{"二十", 1000}, {"点", 500}, {"零", 500}, {"五", 500}, {"分", 0}}},
        {7, 30, {{"七", 500}, {"点", 500}, {"三十", 1000}, {"分", 0}}},
        {9, 0, {{"九", 500}, {"点", 500}, {"零", 500}, {"零", 500}, {"分", 0}}},
        {11, 47, {{"十", 800}, {"一", 500}, {"点", 500}, {"四十", 1000}, {"七", 800}, {"分", 0}}},
        {0, 0, {{"零", 500}, {"点", 500}, {"零", 500}, {"零", 500}, {"分", 0}}},
        {10, 10, {{"十", 800}, {"点", 500}, {"十", 800}, {"分", 0}}},
        {23, 59, {{"二十", 1000}, {"三", 500}, {"点", 500}, {"五十", 1000}, {"九", 800}, {"分", 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(announce(c.hour, c.minute), withIntro(c.clips)) << c.hour << ":" << c.minute;
}

// Every minute of the day, clips, pauses and start times, against the digest of what the program has
// always said (FNV-1a over one line per clip).
TEST(Announcement, EveryMinuteOfTheDaySoundsAsItAlwaysHas) {
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t clips = 0;
    for (int minute = 0; minute < 1440; ++minute) {
        const LocalMs start = at(minute / 60, minute % 60, 0, 2);
        SimPlatform sim(start);
        announce(sim);
        for (const SimPlatform::Sound& s : sim.sounds) {
            const std::string line = std::to_string(s.at - start) + " " + s.word + " " + std::to_string(s.pauseAfterMs) + "\n";
            for (unsigned char c : line) hash = (hash ^ c) * 1099511628211ull;
            clips += !s.word.empty();
        }
    }
    EXPECT_EQ(clips, 10680u);
    EXPECT_EQ(hash, 0x9e909a4a30391f24ull);
}

TEST(Announcement, ClipsStartAtTheirPacedTimes) {
    SimPlatform sim(at(13, 0, 0));
    announce(sim);
    std::vector<LocalMs> starts;
    for (const auto& s : sim.sounds)
        if (!s.word.empty()) starts.push_back(s.at - at(13, 0, 0));
    // 提示音, 现在时间, 十, 三, 点, 零, 零, 分
    EXPECT_EQ(starts, (std::vector<LocalMs>{0, 500, 2500, 3300, 3800, 4300, 4800, 5300}));
}

TEST(HourlyChime, SpeaksOnlyInSecondZeroOfMinuteZero) {
    test::Program p(at(12, 59, 58, 500));
    p.click(halfHourChimeBox);  // the half-hour chime is tested on its own
    p.runTo(at(13, 0, 0, 0));
    EXPECT_TRUE(p.sim.sounds.empty());
    p.runTo(at(13, 0, 0, 500));
    ASSERT_FALSE(p.sim.sounds.empty());
    EXPECT_EQ(p.sim.sounds.front().at, at(13, 0, 0, kTickDelayMs));
    p.runTo(at(13, 59, 59, 0));
    EXPECT_EQ(p.sim.clipsSince(0).size(), 8u) << "one announcement in the hour";
}

TEST(HalfHourChime, SpeaksAtHalfPastOnlyWhenTickedAndNeverOverTheHourlyOne) {
    struct Case {
        const char* what;
        bool hourly, halfHour;
        std::vector<LocalMs> starts;  // when each announcement began
    };
    const Case cases[] = {
        {"both", true, true, {at(12, 30, 0, 1), at(13, 0, 0, 1), at(13, 30, 0, 1)}},
        {"half-hour only", false, true, {at(12, 30, 0, 1), at(13, 30, 0, 1)}},
        {"hourly only", true, false, {at(13, 0, 0, 1)}},
        {"neither", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Program p(at(12, 29, 58, 500));
        if (!c.hourly) p.click(hourlyChimeBox);
        if (!c.halfHour) p.click(halfHourChimeBox);
        p.runTo(at(13, 59, 0, 0));
        std::vector<LocalMs> starts;
        for (const SimPlatform::Sound& s : p.sim.sounds)
            if (s.word == "提示音") starts.push_back(s.at);
        EXPECT_EQ(starts, c.starts);
    }
}

TEST(HalfHourChime, AnAnnouncementStillSpeakingIsNotStartedAgain) {
    // The clock set back into second 0 of half past while the time is being spoken.
    test::Program p(at(12, 29, 59, 500));
    p.runTo(at(12, 30, 2, 0));
    p.sim.jumpTo(at(12, 29, 59, 500));
    p.runTo(at(12, 30, 30, 0));
    std::size_t intros = 0;
    for (const SimPlatform::Sound& s : p.sim.sounds) intros += s.word == "提示音";
    EXPECT_EQ(intros, 1u);
}

TEST(HourlyChime, ATickThatSkipsSecondZeroMissesTheHour) {
    test::Program p(at(12, 59, 57, 500));
    // Busy machine: the tick for 12:59:59 lands at 12:59:59.9, the next one at 13:00:01.0.
    std::vector<int> late{899, 999};
    p.sim.lateness = [&] {
        if (late.empty()) return 0;
        const int ms = late.front();
        late.erase(late.begin());
        return ms;
    };
    std::vector<LocalMs> ticks;
    p.app.mirror = [&](const Control& c, Prop prop) {
        if (c.name == clockLabel && prop == Prop::text) ticks.push_back(p.sim.nowMs());
    };
    p.runTo(at(13, 0, 30, 0));
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_EQ(ticks[1], at(12, 59, 59, 900));
    EXPECT_EQ(ticks[2], at(13, 0, 1, 0));
    EXPECT_TRUE(p.sim.sounds.empty());
}

TEST(HourlyChime, UntickedOptionSpeaksNothing) {
    test::Program p(at(12, 59, 58, 500));
    p.click(hourlyChimeBox);
    p.runTo(at(13, 0, 10, 0));
    EXPECT_TRUE(p.sim.sounds.empty());
}

TEST(HourlyChime, ClockAndLaterChecksGoOnWhileItSpeaks) {
    test::Program p(at(12, 59, 58, 500));
    std::vector<LocalMs> clockTicks;
    p.app.mirror = [&](const Control& c, Prop prop) {
        if (c.name == clockLabel && prop == Prop::text) clockTicks.push_back(p.sim.nowMs());
    };
    p.runTo(at(13, 0, 2, 500));
    p.app.runForTest().showSecondsLeft(1);  // as an engine would, during the announcement
    p.runTo(at(13, 0, 3, 500));
    ASSERT_EQ(p.sim.powerOffs.size(), 1u);
    EXPECT_EQ(p.sim.powerOffs[0], at(13, 0, 3, kTickDelayMs));
    EXPECT_EQ(clockTicks.size(), 5u);  // 12:59:59 through 13:00:03, none held up
}

TEST(HourlyChime, AClockSetBackIntoSecondZeroDoesNotStartASecondVoice) {
    test::Program p(at(12, 59, 59, 500));
    p.runTo(at(13, 0, 1, 500));
    p.sim.jumpTo(at(12, 59, 59, 500));
    p.runTo(at(13, 0, 10, 0));
    EXPECT_EQ(p.sim.clipsSince(0).size(), 8u);
}

}  // namespace
}  // namespace vintaro
