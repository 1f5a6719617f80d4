// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The spoken clock as the settings keep it: the quarter hours, the quiet hours (across midnight, over a
// daylight-saving change, with the window shown or resting minimised) and the voice's volume.

#include <gtest/gtest.h>

#include <string>

#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

// When each announcement began.
std::vector<LocalMs> chimeStarts(const SimPlatform& sim) {
    std::vector<LocalMs> starts;
    for (const SimPlatform::Sound& s : sim.sounds)
        if (s.word == "提示音") starts.push_back(s.at);
    return starts;
}

struct Chimes {
    bool hourly = true, halfHour = true, quarter = false;
    std::optional<QuietHours> quiet{};
};

void set(test::Program& p, const Chimes& chimes) {
    if (!chimes.hourly) p.click(hourlyChimeBox);
    if (!chimes.halfHour) p.click(halfHourChimeBox);
    Settings settings = p.app.settings();
    settings.quarterChime = chimes.quarter;
    settings.quiet = chimes.quiet.has_value();
    if (chimes.quiet) settings.quietHours = *chimes.quiet;
    p.app.changeSettings(settings);
}

constexpr QuietHours kNight{23 * 60, 7 * 60};

TEST(QuarterChime, SpeaksAtAQuarterPastAndAQuarterToBesideTheWindowsTwoBoxes) {
    struct Case {
        const char* what;
        Chimes chimes;
        std::vector<LocalMs> starts;
    };
    const Case cases[] = {
        {"quarters only", {.hourly = false, .halfHour = false, .quarter = true},
         {at(12, 15, 0, 1), at(12, 45, 0, 1), at(13, 15, 0, 1)}},
        {"all three", {.quarter = true},
         {at(12, 15, 0, 1), at(12, 30, 0, 1), at(12, 45, 0, 1), at(13, 0, 0, 1), at(13, 15, 0, 1)}},
        {"the window's two", {}, {at(12, 30, 0, 1), at(13, 0, 0, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Program p(at(12, 14, 58, 500));
        set(p, c.chimes);
        p.runTo(at(13, 16, 0, 0));
        EXPECT_EQ(chimeStarts(p.sim), c.starts);
    }
}

TEST(QuarterChime, ReadsTheMinutesAsAnyAnnouncementDoes) {
    test::Program p(at(12, 44, 58, 500));
    set(p, {.quarter = true});
    p.runTo(at(12, 45, 30, 0));
    std::string words;
    for (const SimPlatform::Sound& s : p.sim.sounds) words += std::string(s.word) + ' ';
    EXPECT_EQ(words, "提示音 现在时间 十 二 点 四十 五 分 ");
}

// From 22:29 to 07:31 the next morning, with every chime: none speaks in the quiet hours, whether the
// window shows (a tick every second) or rests minimised (woken for the chimes that speak only).
TEST(QuietHours, NoChimeSpeaksInThemAcrossMidnight) {
    struct Case {
        const char* what;
        std::optional<QuietHours> quiet;
        std::vector<LocalMs> starts;  // from 22:29 on; every quarter when none is quiet
    };
    const LocalMs firstAfter = at(2024, 5, 2, 7, 0, 0, 1);
    const Case cases[] = {
        {"23:00 to 07:00", kNight, {at(22, 30, 0, 1), at(22, 45, 0, 1), firstAfter, at(2024, 5, 2, 7, 15, 0, 1),
                                     at(2024, 5, 2, 7, 30, 0, 1)}},
        {"00:00 to 07:00, ending where the next chime is", QuietHours{0, 7 * 60},
         {at(22, 30, 0, 1), at(22, 45, 0, 1), at(23, 0, 0, 1), at(23, 15, 0, 1), at(23, 30, 0, 1),
          at(23, 45, 0, 1), firstAfter, at(2024, 5, 2, 7, 15, 0, 1), at(2024, 5, 2, 7, 30, 0, 1)}},
        {"22:45 to 22:46, one chime", QuietHours{22 * 60 + 45, 22 * 60 + 46}, {}},  // all but 22:45
    };
    for (bool minimised : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (minimised ? ", minimised" : ""));
            test::Program p(at(22, 29, 0, 500));
            set(p, {.quarter = true, .quiet = c.quiet});
            if (minimised) p.click(minimizeButton);
            p.runTo(at(2024, 5, 2, 7, 31, 0, 0));
            std::vector<LocalMs> starts = chimeStarts(p.sim);
            if (c.starts.empty()) {
                EXPECT_EQ(starts.size(), 2u + 8 * 4 + 3 - 1) << "every quarter but 22:45";
                EXPECT_EQ(std::count(starts.begin(), starts.end(), at(22, 45, 0, 1)), 0);
            } else {
                EXPECT_EQ(starts, c.starts);
            }
        }
}

// Quiet hours follow the clock as it reads: the spring change skips 02:00 to 03:00, the autumn one
// repeats it (and the clock speaks a time it shows twice twice). Times are local, as the clock shows them.
TEST(QuietHours, FollowTheClockOverADaylightSavingChange) {
    struct Case {
        const char* name;
        QuietHours quiet;
        LocalMs change;        // the last moment before the change
        std::int64_t shiftMs;  // how far local time moves then
        std::vector<LocalMs> starts;
    };
    const auto night = [](int h, int m) { return at(2024, 5, 2, h, m, 0, 1); };
    const Case cases[] = {
        {"spring, quiet until 03:00: 03:00 speaks", {23 * 60, 3 * 60}, at(2024, 5, 2, 1, 59, 59, 500), 3'600'000,
         {at(22, 30, 0, 1), night(3, 0), night(3, 30)}},
        {"spring, quiet until 02:30, which never comes: 03:00 speaks", {23 * 60, 2 * 60 + 30},
         at(2024, 5, 2, 1, 59, 59, 500), 3'600'000, {at(22, 30, 0, 1), night(3, 0), night(3, 30)}},
        {"spring, quiet from 02:30, which never comes: quiet from 03:00 on", {2 * 60 + 30, 7 * 60},
         at(2024, 5, 2, 1, 59, 59, 500), 3'600'000,
         {at(22, 30, 0, 1), at(23, 0, 0, 1), at(23, 30, 0, 1), night(0, 0), night(0, 30), night(1, 0),
          night(1, 30)}},
        {"autumn, quiet until 02:30: half past two speaks in both of its hours", {23 * 60, 2 * 60 + 30},
         at(2024, 5, 2, 2, 59, 59, 500), -3'600'000,
         {at(22, 30, 0, 1), night(2, 30), night(2, 30), night(3, 0), night(3, 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Program p(at(22, 29, 0, 500));
        set(p, {.quiet = c.quiet});
        p.runTo(c.change);
        p.sim.jumpTo(c.change + c.shiftMs);
        p.runTo(night(3, 45));
        const std::vector<LocalMs> starts = chimeStarts(p.sim);  // in local time, which repeats in autumn
        EXPECT_EQ(starts, c.starts);
    }
}

// The voice's volume goes to the platform at the first event and whenever it changes, not otherwise;
// a change of the chimes applies to the next quarter at once.
TEST(ChimeSettings, ApplyAtOnce) {
    test::Program p(at(12, 14, 0, 500));
    p.run(1000);
    ASSERT_EQ(p.sim.voiceVolumes.size(), 1u);
    EXPECT_EQ(p.sim.voiceVolumes[0].second, kVoiceVolumeMax);
    Settings settings = p.app.settings();
    settings.voiceVolume = 40;
    settings.quarterChime = true;
    p.app.changeSettings(settings);
    p.app.changeSettings(settings);
    p.runTo(at(12, 15, 30, 0));
    ASSERT_EQ(p.sim.voiceVolumes.size(), 2u);
    EXPECT_EQ(p.sim.voiceVolumes[1].second, 40);
    EXPECT_EQ(chimeStarts(p.sim), std::vector{at(12, 15, 0, 1)});
    EXPECT_EQ(p.sim.keptSettings.back().voiceVolume, 40);
    EXPECT_TRUE(p.sim.keptSettings.back().quarterChime);
}

}  // namespace
}  // namespace vintaro
