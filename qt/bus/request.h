// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// What a start asks of the program, from its command line, and what D-Bus callers ask: carried out by
// one handler in the instance that runs (a later start hands its request over to it). The checks of
// each argument are here once, for every way in.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>
#include <cstdint>
#include <optional>

#include "app/remote.h"

namespace vintaro {

// What one start asks for besides its own options.
struct Request {
    std::optional<Action> action{};
    std::optional<ClockTime> at{};
    std::optional<Weekdays> every{};  // with `at`: the days it repeats on (0: once)
    std::optional<std::int64_t> in{};
    std::optional<QString> whenExits{};  // a pid or a process name
    QStringList conditions{};            // "idle=10m", "cpu=10%:5m", ...: a condition run
    std::optional<std::int64_t> extend{};  // seconds to put the active run's action off by
    bool cancel = false;
    bool sayTime = false;
    bool minimized = false;
    bool dryRun = false;
    // The desktop's activation token this start was given (its XDG_ACTIVATION_TOKEN), or empty: on
    // Wayland a window takes the focus only with one.
    QString activationToken{};

    bool startsRun() const { return at || in || whenExits || !conditions.isEmpty(); }
};

// Each argument as it comes from outside, checked strictly (none: not one the program takes). Texts are
// cut short before they are parsed, so a long one costs nothing.
std::optional<Action> actionArgument(const QString& text);        // poweroff, reboot, ...
std::optional<ClockTime> timeArgument(const QString& text);       // HH:MM or HH:MM:SS
std::optional<std::int64_t> durationArgument(const QString& text);  // 90, 90s, 45m, 1h30m, 1:30:00
std::optional<std::int64_t> secondsArgument(std::int64_t seconds);  // 1 to kLongestDuration
std::optional<Weekdays> daysArgument(const QString& text);         // "" (once), daily, mon,wed
std::optional<std::int64_t> putOffArgument(std::int64_t seconds);  // 1 to kLongestPutOff
bool processArgument(const QString& text);                         // a pid or a name, never a path
// A condition with its kind, "idle=10m", "media", "cpu=10%:5m", "network=50K"; the periods and
// thresholds not given are `defaults`' (see parseKeyedCondition).
std::optional<Condition> conditionArgument(const QString& text, const ConditionDefaults& defaults = {});
// The conditions of one run: 1 to 4 of them, each kind once.
std::optional<std::vector<Condition>> conditionsArgument(const QStringList& texts, const ConditionDefaults& defaults = {});
// An activation token (xdg-activation-v1, or X11's startup id) is opaque to the program: 1 to 256
// printable ASCII characters, no space; anything else is no token.
bool activationTokenArgument(const QString& text);

// Carries `request` out in the instance that runs, in one order: cancel, the window's action (--action
// alone), the repeat days, the run (its own action, power-off unless given), the put-off, the spoken
// time. The reason, when a part could not be done (the parts before it are done): a put-off with no run
// to put off is such a part.
std::optional<QString> carryOut(App& app, const Request& request);

}  // namespace vintaro
