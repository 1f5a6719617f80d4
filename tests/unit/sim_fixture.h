// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// A started program on the simulated platform, with helpers to set the clock and read the form.

#include <gtest/gtest.h>

#include <vector>

#include "app/app.h"
#include "platform/sim_platform.h"

namespace vintaro::test {

inline LocalMs at(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return toLocalMs({y, mo, d, h, mi, s}) + ms;
}
inline LocalMs at(int h, int mi, int s, int ms = 0) { return at(2024, 5, 1, h, mi, s, ms); }

struct Program {
    explicit Program(LocalMs start = at(12, 0, 0, 500)) : sim(start), app(sim) { app.start(); }
    SimPlatform sim;
    App app;

    std::string text(ControlName c) const { return app.form().text(c); }
    void type(ControlName field, std::string value) { app.formForTest().setText(field, std::move(value)); }
    void click(ControlName c) { app.dispatch(c, Event::Click); }
    void runTo(LocalMs t) { sim.advanceTo(t); }
    void run(std::int64_t ms) { sim.advance(ms); }
};

// When each announcement began.
inline std::vector<LocalMs> chimeStarts(const SimPlatform& sim) {
    std::vector<LocalMs> starts;
    for (const SimPlatform::Sound& s : sim.sounds)
        if (s.word == "提示音") starts.push_back(s.at);
    return starts;
}

}  // namespace vintaro::test
