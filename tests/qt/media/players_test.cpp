// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The session's media players as the program follows them and stops them, on a private bus of the
// test's own with python-dbusmock players (skipped where dbus-daemon or python3-dbusmock is missing).

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

#include "qt/media/players.h"

namespace vintaro {
namespace {

// Runs a throwaway dbus-daemon for each test, puts scripted MPRIS players on it as separate Python
// processes, and checks MediaPlayers against them. A test changes a player through its mock
// interface, waits in the event loop until MediaPlayers has caught up, and reads volume and status
// straight from the player, so that what was done is judged apart from what MediaPlayers reports.
// The fixture brings up the daemon, then the connection, then the players, and takes them down in
// the reverse order.
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");

// A dbus-daemon of the test's own (nothing can be activated on it), and players on it.
class Bus : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here keeps the test body from running, but TearDown still runs, so
    // it has to cope with a daemon never started and a connection never made.
    void SetUp() override {
        // QProcess::execute blocks until Python exits and gives a negative value if it could not
        // be started, so a missing interpreter and a missing module both end in the skip.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
            QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import dbusmock")}) != 0)
            GTEST_SKIP() << "needs dbus-daemon and python3-dbusmock (tools/install-deps.sh test)";
        const QString socket = dir_.filePath(QStringLiteral("bus"));
        QFile config(dir_.filePath(QStringLiteral("bus.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // The socket path takes the place of %1. The policy lets anyone own any name, which the
        // players need to claim their org.mpris names.
        config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:path=%1</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>)").arg(socket).toUtf8());
        // Closing flushes the buffered text, so the daemon started next reads a complete
        // configuration.
        config.close();
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--config-file"), config.fileName()});
        ASSERT_TRUE(daemon_.waitForStarted());
        address_ = QStringLiteral("unix:path=") + socket;
        // waitForStarted only tells that the process runs; the socket file appears later, and
        // connecting before that would fail.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 5000));
        bus_ = QDBusConnection::connectToBus(address_, QStringLiteral("players-test"));
        ASSERT_TRUE(bus_->isConnected());
    }
    void TearDown() override {
        // Each process is waited for after the kill, so none outlives its test or the temporary
        // folder.
        for (auto& p : players_) {
            p->kill();
            p->waitForFinished();
        }
        // The name is given up because the next test connects under the same one and must get a
        // connection to its own daemon, not this one.
        if (bus_) QDBusConnection::disconnectFromBus(QStringLiteral("players-test"));
        daemon_.kill();
        daemon_.waitForFinished();
    }

    // A player that speaks MPRIS as far as the program uses it; Pause turns it to "Paused".
    QProcess* player(const QString& name, const QVariantMap& properties) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With this address, --session in the arguments below means the test's private bus, not
        // the user's.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        p->setProcessEnvironment(env);
        const QString service = QStringLiteral("org.mpris.MediaPlayer2.") + name;
        p->start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                                                      service, kPath, QStringLiteral("org.mpris.MediaPlayer2")});
        // A mock call can only be delivered once the name is owned. The player is therefore on the
        // bus for a moment without its properties, and a watching MediaPlayers may see it in that
        // state.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bus_->interface()->isServiceRegistered(service).value(); }, 10000));
        mock(name, QStringLiteral("AddProperties"), {kPlayer, properties});
        // The last argument is Python that the mock runs when Pause is called; UpdateProperties
        // also sends PropertiesChanged, so followers hear of the pause.
        mock(name, QStringLiteral("AddMethod"),
             {kPlayer, QStringLiteral("Pause"), QString(), QString(),
              QStringLiteral("self.UpdateProperties('%1', {'PlaybackStatus': 'Paused'})").arg(kPlayer)});
        players_.push_back(std::move(p));
        // The pointer stays valid as more players are added: the vector moves the unique_ptrs, not
        // the processes they own.
        return players_.back().get();
    }
    void mock(const QString& name, const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.mpris.MediaPlayer2.") + name, kPath,
                                                           QStringLiteral("org.freedesktop.DBus.Mock"), method);
        call.setArguments(args);
        const QDBusMessage reply = bus_->call(call, QDBus::Block, 5000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    // What the player says of itself now.
    QVariant property(const QString& name, const QString& property) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.mpris.MediaPlayer2.") + name, kPath,
                                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << kPlayer << property;
        const QDBusMessage reply = bus_->call(call, QDBus::Block, 5000);
        // Get wraps its value in a D-Bus variant, which is unpacked here. A reply without
        // arguments gives an invalid QVariant, which reads as 0 or an empty string.
        return reply.arguments().isEmpty() ? QVariant() : reply.arguments().first().value<QDBusVariant>().variant();
    }
    void setStatus(const QString& name, const QString& status) {
        mock(name, QStringLiteral("UpdateProperties"), {kPlayer, QVariantMap{{QStringLiteral("PlaybackStatus"), status}}});
    }

    // Declared first and so destroyed last, after the processes that use the files in it.
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    // Empty until SetUp has connected, which is how TearDown knows whether there is a connection
    // to drop.
    std::optional<QDBusConnection> bus_;
    std::vector<std::unique_ptr<QProcess>> players_;
};

QVariantMap playing(double volume) {
    return {{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}, {QStringLiteral("Volume"), volume},
            {QStringLiteral("CanControl"), true}};
}

// Watching: the players there already and those that come, their status as they change it, one whose
// status cannot be read counted as playing, one that leaves forgotten; not watching, nothing is followed.
TEST_F(Bus, WatchingFollowsThePlayersAndTheirStatusOnlyWhileOn) {
    player(QStringLiteral("first"), playing(0.5));
    MediaPlayers players(*bus_);
    QSignalSpy changed(&players, &MediaPlayers::changed);
    EXPECT_EQ(players.playerCount(), 0);
    players.watch(true);
    // An unread status counts as playing too, so the first two conditions could hold before the
    // answer came; the second change signal shows that it did.
    ASSERT_TRUE(QTest::qWaitFor([&] { return players.playerCount() == 1 && players.anyPlaying() && changed.count() >= 2; }, 5000))
        << "found, then its status read";

    setStatus(QStringLiteral("first"), QStringLiteral("Paused"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !players.anyPlaying(); }, 5000));

    QProcess* second = player(QStringLiteral("second"), {{QStringLiteral("CanControl"), true}});  // no PlaybackStatus
    EXPECT_TRUE(QTest::qWaitFor([&] { return players.playerCount() == 2; }, 5000));
    // Leaves time for the failed status query to be answered, so the check below covers the
    // outcome and not just the first moment. The first player is paused, so only the second can
    // make anyPlaying true.
    QTest::qWait(300);
    EXPECT_TRUE(players.anyPlaying()) << "a status that cannot be read is never taken for stopped";

    // Killing the process drops its bus connection and the daemon releases its name, as when a
    // real player crashes.
    second->kill();
    EXPECT_TRUE(QTest::qWaitFor([&] { return players.playerCount() == 1; }, 5000));
    EXPECT_FALSE(players.anyPlaying());

    players.watch(false);
    EXPECT_EQ(players.playerCount(), 0);
    changed.clear();
    setStatus(QStringLiteral("first"), QStringLiteral("Playing"));
    player(QStringLiteral("third"), playing(0.5));
    // That nothing happens can only be shown by waiting a fixed time.
    QTest::qWait(500);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(players.playerCount(), 0);

    players.watch(true);
    // The two are "first", set to playing while nobody watched, and "third", started meanwhile;
    // both must be found afresh.
    EXPECT_TRUE(QTest::qWaitFor([&] { return players.playerCount() == 2 && players.anyPlaying(); }, 5000));
}

// The gentle stop over a short time: the playing player ends paused at its own volume; a paused one is
// not touched; called off, the volume is back and nothing is paused, and `done` never comes.
TEST_F(Bus, TheFadePausesThePlayingOnesAndCallingItOffPutsTheVolumeBack) {
    player(QStringLiteral("music"), playing(0.8));
    player(QStringLiteral("quiet"), {{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}, {QStringLiteral("Volume"), 0.3}});
    MediaPlayers players(*bus_);

    // Empty means `done` never came, which differs from `done` called with 0.
    std::optional<int> paused;
    players.fadeAndPause(std::chrono::milliseconds(3000), [&](int n) { paused = n; });
    // A volume under 0.7, down from 0.8, proves the fade is under way before it is called off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return property(QStringLiteral("music"), QStringLiteral("Volume")).toDouble() < 0.7; }, 5000));
    players.cancelFade();
    EXPECT_FALSE(players.fading());
    EXPECT_TRUE(QTest::qWaitFor([&] { return property(QStringLiteral("music"), QStringLiteral("Volume")).toDouble() == 0.8; }, 5000));
    // Longer than the whole 3000 ms fade, so a pause or a `done` still pending would have shown by
    // now.
    QTest::qWait(3500);
    EXPECT_EQ(paused, std::nullopt);
    EXPECT_EQ(property(QStringLiteral("music"), QStringLiteral("Volume")).toDouble(), 0.8);
    EXPECT_EQ(property(QStringLiteral("music"), QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));

    players.fadeAndPause(std::chrono::milliseconds(600), [&](int n) { paused = n; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return paused.has_value(); }, 5000));
    // Only "music" counts; "quiet" was paused before the fade began.
    EXPECT_EQ(*paused, 1);
    // Waited for, since the volume may be put back only after `done` was called.
    EXPECT_TRUE(QTest::qWaitFor([&] { return property(QStringLiteral("music"), QStringLiteral("Volume")).toDouble() == 0.8; }, 5000));
    EXPECT_EQ(property(QStringLiteral("music"), QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
    EXPECT_EQ(property(QStringLiteral("quiet"), QStringLiteral("Volume")).toDouble(), 0.3);

    // Nothing plays now: nothing to pause.
    paused.reset();
    players.fadeAndPause(std::chrono::milliseconds(600), [&](int n) { paused = n; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return paused.has_value(); }, 5000));
    // With both players paused `done` still comes, carrying 0, so a caller waiting for it is not
    // left hanging.
    EXPECT_EQ(*paused, 0);
}

}  // namespace
}  // namespace vintaro
