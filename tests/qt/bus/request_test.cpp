// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// One request, one handler: what a start's command line and the D-Bus methods ask is carried out in
// the same order with the same rules, on the simulated platform.

#include "qt/bus/request.h"

#include <gtest/gtest.h>

#include "platform/sim_platform.h"
#include "qt/common/texts.h"

namespace vintaro {
namespace {

struct Running {
    SimPlatform sim{toLocalMs({2024, 5, 1, 12, 0, 0}) + 500};
    App app{sim};
    Running() { app.start(); }
};

TEST(Request, ArgumentsFromOutsideAreCheckedOnceForEveryWayIn) {
    EXPECT_EQ(actionArgument(QStringLiteral("reboot")), Action::reboot);
    EXPECT_EQ(actionArgument(QStringLiteral("stop-playback")), Action::stopPlayback);
    for (const char* near : {"stop_playback", "Stop-Playback", "stop-playback ", "stopPlayback", "stop"})
        EXPECT_EQ(actionArgument(QString::fromLatin1(near)), std::nullopt) << near;
    EXPECT_EQ(actionArgument(QStringLiteral("poweroff").repeated(3)), std::nullopt);
    EXPECT_EQ(actionArgument(QString()), std::nullopt);
    EXPECT_EQ(timeArgument(QStringLiteral("7:05")), (ClockTime{7, 5, 0}));
    EXPECT_EQ(timeArgument(QStringLiteral("07:05:00 ")), std::nullopt);
    EXPECT_EQ(durationArgument(QStringLiteral("1h30m")), 5400);
    EXPECT_EQ(durationArgument(QStringLiteral("1").repeated(17)), std::nullopt);
    EXPECT_EQ(secondsArgument(0), std::nullopt);
    EXPECT_EQ(secondsArgument(1), 1);
    EXPECT_EQ(secondsArgument(kLongestDuration), kLongestDuration);
    EXPECT_EQ(secondsArgument(kLongestDuration + 1), std::nullopt);
    EXPECT_EQ(putOffArgument(0), std::nullopt);
    EXPECT_EQ(putOffArgument(600), 600);
    EXPECT_EQ(putOffArgument(kLongestPutOff), kLongestPutOff);
    EXPECT_EQ(putOffArgument(kLongestPutOff + 1), std::nullopt);
    EXPECT_EQ(daysArgument(QString()), Weekdays(0));
    EXPECT_EQ(daysArgument(QStringLiteral("daily")), kEveryDay);
    EXPECT_EQ(daysArgument(QStringLiteral("mon,").repeated(11)), std::nullopt);
    EXPECT_TRUE(processArgument(QStringLiteral("wget")));
    EXPECT_FALSE(processArgument(QStringLiteral("/usr/bin/wget")));
    // Activation tokens as desktops make them pass; anything that could be more than an opaque word
    // does not.
    for (const char* token : {"d3b07384d113edec49eaa6238ad5ff00", "gnome-shell/Terminal/2561-3-host_TIME3310452",
                              "kwin-7:1a2b;c=d", "~"})
        EXPECT_TRUE(activationTokenArgument(QString::fromUtf8(token))) << token;
    for (const QString& token : {QString(), QStringLiteral("a b"), QStringLiteral("a\tb"), QStringLiteral("a\nb"),
                                 QStringLiteral("x").repeated(257), QStringLiteral("令牌"), QStringLiteral("a\x7f")})
        EXPECT_FALSE(activationTokenArgument(token)) << token.toStdString();
    EXPECT_TRUE(activationTokenArgument(QStringLiteral("x").repeated(256)));
}

TEST(Request, ARunFromOutsideDoesItsOwnActionAndTheWindowKeepsItsChoice) {
    Running r;
    ASSERT_EQ(carryOut(r.app, {.action = Action::suspend}), std::nullopt);  // --action alone: the window's
    EXPECT_EQ(r.app.settings().action, Action::suspend);

    ASSERT_EQ(carryOut(r.app, {.in = 600}), std::nullopt);
    EXPECT_EQ(r.app.run().action, Action::powerOff) << "power-off unless the request says otherwise";
    EXPECT_EQ(r.app.settings().action, Action::suspend);

    // A run is active: its action is not changed from outside, and the caller is told.
    const std::optional<QString> refused = carryOut(r.app, {.action = Action::reboot});
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(QStringLiteral("a run is active")));
    EXPECT_EQ(r.app.run().action, Action::powerOff);

    // Cancel comes first, so one request can replace the run with another.
    ASSERT_EQ(carryOut(r.app, {.action = Action::reboot, .at = ClockTime{23, 0, 0}, .cancel = true}), std::nullopt);
    EXPECT_EQ(r.app.run().kind, RunKind::timed);
    EXPECT_EQ(r.app.run().action, Action::reboot);
    ASSERT_EQ(carryOut(r.app, {.cancel = true}), std::nullopt);
    EXPECT_FALSE(r.app.run().active());
}

TEST(Request, AProcessThatIsNotThereStartsNothingAndSaysWhy) {
    Running r;
    const std::optional<QString> error = carryOut(r.app, {.whenExits = QStringLiteral("no-such-program")});
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("no-such-program")));
    EXPECT_FALSE(r.app.run().active());
}

// The conditions of one run: one to four, each kind once, each as the options write it; the periods and
// thresholds left out are the running instance's defaults.
TEST(Request, ConditionsAreCheckedAndTakeTheInstancesDefaults) {
    const auto list = [](std::initializer_list<const char*> items) {
        QStringList out;
        for (const char* i : items) out << QString::fromUtf8(i);
        return out;
    };
    EXPECT_FALSE(conditionsArgument({}));
    EXPECT_FALSE(conditionsArgument(list({"cpu=10%", "cpu=20%"}))) << "a kind twice";
    EXPECT_FALSE(conditionsArgument(list({"idle=1m", "media", "cpu=5", "network=1K", "idle=2m"})));
    EXPECT_FALSE(conditionsArgument(list({"cpu=10%", "bogus"})));
    EXPECT_FALSE(conditionsArgument(list({"network=1111111111111111111111111111111111111111"}))) << "too long";
    const ConditionDefaults mine{.idleSeconds = 60, .mediaSeconds = 5, .cpuPercent = 20, .cpuSeconds = 30,
                             .networkBytes = 1000, .networkSeconds = 45};
    const std::optional<std::vector<Condition>> c = conditionsArgument(list({"media", "cpu=7%", "network=2K"}), mine);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, (std::vector<Condition>{{ConditionKind::media, 0, 5}, {ConditionKind::cpu, 7, 30},
                                          {ConditionKind::network, 2000, 45}}));

    // Carried out: a run that waits; a source that cannot be read at all starts nothing and says so.
    Running r;
    EXPECT_EQ(carryOut(r.app, {.action = Action::suspend, .conditions = list({"cpu=10%:1m"})}), std::nullopt);
    EXPECT_EQ(r.app.run().kind, RunKind::condition);
    EXPECT_EQ(r.app.run().action, Action::suspend);
    Running bare;
    bare.sim.cannotSample = {ConditionKind::idle};
    EXPECT_TRUE(carryOut(bare.app, {.conditions = list({"idle=10m"})}));
    EXPECT_FALSE(bare.app.run().active());
}

// A put-off with no run to put off says so; with one, the run's count moves on.
TEST(Request, APutOffWithNothingToPutOffSaysSo) {
    Running r;
    const std::optional<QString> nothing = carryOut(r.app, {.extend = 600});
    ASSERT_TRUE(nothing);
    EXPECT_EQ(*nothing, nothingToPutOffText());
    ASSERT_EQ(carryOut(r.app, {.in = 60, .extend = 600}), std::nullopt);
    EXPECT_EQ(runSecondsLeft(r.app), 660);
}

}  // namespace
}  // namespace vintaro
