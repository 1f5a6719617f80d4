// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The session's media players, as MPRIS (org.mpris.MediaPlayer2.*) shows them on the session bus.
//
// Following them (watch) costs D-Bus match rules and a wakeup at each change, so it is on only while a
// caller needs it. The gentle stop (fadeAndPause) needs no watch: it looks the players up when asked.

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QDBusMessage;

namespace vintaro {

class MediaPlayers : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayers(QDBusConnection bus, QObject* parent = nullptr);
    // A fade under way is called off: every volume it lowered is put back before the program goes.
    ~MediaPlayers() override;

    // Follows players appearing and leaving (NameOwnerChanged on org.mpris.MediaPlayer2.*) and their
    // PlaybackStatus (PropertiesChanged) while on; off: no match rules, no D-Bus traffic, no wakeups.
    void watch(bool on);
    bool watching() const { return watching_; }
    // The players known while watching.
    int playerCount() const;
    // Some player plays. A status not read yet, or not readable, counts as playing: a player is never
    // taken for stopped unless it said so.
    bool anyPlaying() const;

    // Fades the players that play down to silence over `over` (their Volume, in steps), pauses each of
    // them once (Pause), then puts its volume back. A player without volume control (no Volume,
    // CanControl false, a Volume it does not let be set) is only paused at the end; one that leaves
    // meanwhile is left alone. `done` gets how many players were paused (0: none played, or none could
    // be paused) and is called once, later, unless the fade is called off. A fade asked for while
    // another is under way calls the earlier one off first.
    void fadeAndPause(std::chrono::milliseconds over, std::function<void(int pausedCount)> done);
    // Calls a fade under way off: every volume it lowered is put back at once, nothing is paused, and
    // its `done` is not called. Nothing happens when no fade is under way.
    void cancelFade();
    bool fading() const { return fade_.active; }

    // How many steps a fade takes (one every over / kFadeSteps).
    static constexpr int kFadeSteps = 30;

signals:
    // A player appeared, left, or changed its PlaybackStatus (while watching).
    void changed();

private slots:
    void onOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
    void onPropertiesChanged(const QDBusMessage& message);

private:
    // A player followed while watching, by its MPRIS name.
    struct Known {
        QString owner;   // its unique bus name; empty until known
        QString status;  // its PlaybackStatus; empty until read, or when it could not be read
    };
    void learnOwner(const QString& name, const QString& owner);
    void readStatus(const QString& name, const QString& owner);

    // A player in a fade, by the unique name it had when the fade began: a player that leaves and comes
    // back under the same MPRIS name is another process, which the fade leaves alone.
    struct Fading {
        QString owner;
        double volume = 0;     // its volume when the fade began
        bool canFade = false;  // has a volume the fade can set
        bool lowered = false;  // the fade set its volume at least once: it must be put back
        bool gone = false;     // it left the bus (or stopped answering): skipped from then on
    };
    struct Fade {
        bool active = false;
        std::uint64_t generation = 0;
        std::chrono::milliseconds step{};
        int stepsTaken = 0;
        std::vector<Fading> players;
        std::function<void(int)> done;
        int pausesOut = 0;
        int paused = 0;
    };
    void startFade(std::uint64_t generation, std::vector<Fading> players);
    void fadeStep();
    void setVolume(Fading& player, double volume, bool putBack);
    void pauseAll();
    void finishFade();
    void putVolumesBack(bool blocking);

    QDBusConnection bus_;
    bool watching_ = false;
    std::uint64_t watchGeneration_ = 0;
    QHash<QString, Known> known_;  // by MPRIS name
    Fade fade_;
    QTimer fadeTimer_;
};

}  // namespace vintaro
