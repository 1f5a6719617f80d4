// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// A whole simulated day of use, traced as the program's --trace prints it (every property change and
// every clip started) plus each power-off request, and compared hour by hour with the digests kept in
// tests/unit/day_trace.sums (the trace itself is some 12 MB). The program's inner workings may change;
// what it shows, says and does may not. A failure writes the day's trace to vintaro-day.trace in the
// temporary folder; the same test built from an earlier commit writes the trace to compare it with.
// When a change is meant to alter the trace, VINTARO_WRITE_DAY_TRACE=1 rewrites the digests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/remote.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

std::string stamp(LocalMs ms) {
    const DateTime t = toDateTime(ms);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", t.hour, t.minute, t.second, static_cast<int>(ms % 1000));
    return text;
}

// The day's events, drawn from a fixed seed: clicks, typing, runs from the command line, the clock set
// forward and back, a busy machine's late wakeups, and a system that sometimes refuses to power off.
// The window is minimised now and then (and restored from the tray), so the grid rests part of the day.
std::string traceOfADay() {
    std::ostringstream out;
    test::Program p(at(2026, 3, 29, 0, 0, 0, 300));
    std::mt19937 random(1414);
    const auto pick = [&](int n) { return static_cast<int>(random() % n); };
    bool refuse = false;
    p.sim.answer = [&] {
        out << stamp(p.sim.nowMs()) << " power-off\n";
        return SimPlatform::Answer{refuse ? ActionReply{Outcome::refused, Refusal::notPermitted, "no"} : ActionReply{}};
    };
    // How late a wakeup comes is drawn from the second it is asked for in, not from the day's events,
    // so the day stays the same however many wakeups the program asks for.
    p.sim.lateness = [&] {
        std::uint64_t h = static_cast<std::uint64_t>(secondOf(p.sim.nowMs())) + 0x9e3779b97f4a7c15ull;
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
        h ^= h >> 31;
        return h % 200 == 0 ? 1000 + static_cast<int>(h / 200 % 3000) : static_cast<int>(h / 200 % 200);
    };
    p.app.mirror = [&](const Control& c, Prop prop) {
        out << stamp(p.sim.nowMs()) << ' ' << propName(prop) << ' ' << c.name << ' ' << propertyText(c, prop) << '\n';
    };
    std::size_t soundsSeen = 0;
    const auto flushSounds = [&] {
        for (; soundsSeen < p.sim.sounds.size(); ++soundsSeen) {
            const SimPlatform::Sound& s = p.sim.sounds[soundsSeen];
            if (!s.word.empty()) out << stamp(s.at) << " clip " << s.word << '\n';
        }
    };
    const LocalMs end = at(2026, 3, 30, 0, 0, 5);
    constexpr ControlName fields[] = {hoursField, minutesField, secondsField};
    while (p.sim.nowMs() < end) {
        switch (pick(14)) {
            case 0:
                p.click(timedModeBox);
                break;
            case 1:
                p.click(countdownModeBox);
                break;
            case 2:
                p.click(pick(2) ? hourlyChimeBox : halfHourChimeBox);
                break;
            case 3:
                p.click(executeButton);
                break;
            case 4:
                p.click(pick(3) ? cancelButton : menuCancelCaption);
                break;
            case 5: {
                const ControlName field = fields[pick(3)];
                const char* texts[] = {"00", "0", "5", "12", "75", "1.5", "", "2abc", "30"};
                if (!p.app.form().disabled(field)) p.app.typed(field, texts[pick(9)]);
                break;
            }
            case 6:
                scheduleIn(p.app, 1 + pick(900));
                break;
            case 7: {
                const DateTime soon = toDateTime(p.sim.nowMs() + 1000LL * (2 + pick(1200)));
                scheduleAt(p.app, {soon.hour, soon.minute, soon.second});
                break;
            }
            case 8:
                p.sim.setClock(p.sim.nowMs() + (pick(2) ? 1 : -1) * 1000LL * (1 + pick(5400)));
                break;
            case 9:
                p.app.dispatch(MainWindow, Event::Tray, pick(2) ? TrayCode::doubleClick : TrayCode::rightClick);
                break;
            case 10:
                refuse = pick(3) == 0;
                break;
            case 11:
                sayTime(p.app);
                break;
            case 12:
                p.click(minimizeButton);
                break;
            default:
                break;
        }
        p.run(pick(4) == 0 ? 1000 * (60 + pick(1800)) : pick(20'000));
        flushSounds();
    }
    flushSounds();
    return out.str();
}

// One line per hour of the trace: the hour, its number of lines and their 64-bit FNV-1a digest.
std::string digests(const std::string& trace) {
    std::ostringstream sums;
    std::istringstream lines(trace);
    std::string line, hour;
    std::uint64_t hash = 0, count = 0;
    const auto flush = [&] {
        if (count) sums << hour << ' ' << count << ' ' << std::hex << hash << std::dec << '\n';
    };
    while (std::getline(lines, line)) {
        if (line.substr(0, 2) != hour || count == 0) {
            flush();
            hour = line.substr(0, 2);
            hash = 14695981039346656037ull;
            count = 0;
        }
        for (unsigned char c : line + '\n') hash = (hash ^ c) * 1099511628211ull;
        ++count;
    }
    flush();
    return sums.str();
}

TEST(DayTrace, ADayOfUseTracesAsItAlwaysHas) {
    const std::string path = std::string(VINTARO_SOURCE_DIR) + "/tests/unit/day_trace.sums";
    const std::string trace = traceOfADay();
    const std::string sums = digests(trace);
    if (std::getenv("VINTARO_WRITE_DAY_TRACE")) std::ofstream(path, std::ios::binary) << sums;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no " << path << " (VINTARO_WRITE_DAY_TRACE=1 writes it)";
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // On a difference the whole trace goes to the temporary folder, out of any checkout.
    const std::string written = (std::filesystem::temp_directory_path() / "vintaro-day.trace").string();
    if (sums != kept) std::ofstream(written, std::ios::binary) << trace;
    EXPECT_EQ(sums, kept) << "the day's trace is in " << written;
}

}  // namespace
}  // namespace vintaro
