// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/media/players.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>

#include <algorithm>
#include <memory>
#include <utility>

namespace vintaro {
namespace {

const QString kPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("PlaybackStatus");
const QString kVolume = QStringLiteral("Volume");

// Each call to a player waits this long for its answer at most: a fade's calls, one after the other,
// stay well inside the time the program gives an action request to be answered.
constexpr int kCallTimeoutMs = 2000;
// On the way out, a volume put back waits this long for the player.
constexpr int kPutBackAtExitMs = 1000;

bool isPlayerName(const QString& name) { return name.startsWith(kPrefix) && name.size() > kPrefix.size(); }

// The player is no longer on the bus (or never was).
bool gone(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::Disconnected ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

QDBusMessage propertiesCall(const QString& to, const QString& method) {
    return QDBusMessage::createMethodCall(to, kPath, kProperties, method);
}

QDBusMessage volumeCall(const QString& to, double volume) {
    QDBusMessage call = propertiesCall(to, QStringLiteral("Set"));
    call << kPlayer << kVolume << QVariant::fromValue(QDBusVariant(volume));
    return call;
}

bool stopped(const QString& status) {
    return status == QLatin1String("Paused") || status == QLatin1String("Stopped");
}

}  // namespace

MediaPlayers::MediaPlayers(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
    fadeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&fadeTimer_, &QTimer::timeout, this, &MediaPlayers::fadeStep);
}

MediaPlayers::~MediaPlayers() {
    if (fade_.active) putVolumesBack(true);
    watch(false);
}

// ---------------------------------------------------------------------------------------------------
// Following the players

void MediaPlayers::watch(bool on) {
    if (on == watching_) return;
    watching_ = on;
    const std::uint64_t generation = ++watchGeneration_;
    // The bus's own NameOwnerChanged, of every name: a match rule made by QDBusConnection::connect
    // cannot ask for a namespace of names (arg0namespace) on Qt 6.4, so the names that are not
    // players' are left out here (onOwnerChanged).
    const auto ownerChanges = [this](bool connectIt) {
        const QString daemon = QStringLiteral("org.freedesktop.DBus");
        const QString member = QStringLiteral("NameOwnerChanged");
        if (connectIt)
            bus_.connect(daemon, QStringLiteral("/org/freedesktop/DBus"), daemon, member, this,
                         SLOT(onOwnerChanged(QString, QString, QString)));
        else
            bus_.disconnect(daemon, QStringLiteral("/org/freedesktop/DBus"), daemon, member, this,
                            SLOT(onOwnerChanged(QString, QString, QString)));
    };
    if (!on) {
        ownerChanges(false);
        bus_.disconnect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), QStringList{kPlayer},
                        QString(), this, SLOT(onPropertiesChanged(QDBusMessage)));
        known_.clear();
        return;
    }
    // The match rules first, then the names: a player that comes or goes meanwhile is told by both,
    // which learning it twice copes with.
    ownerChanges(true);
    bus_.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), QStringList{kPlayer}, QString(),
                 this, SLOT(onPropertiesChanged(QDBusMessage)));

    const QDBusMessage list = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(list, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (generation != watchGeneration_) return;
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) return;
        bool added = false;
        for (const QString& name : reply.value()) {
            if (!isPlayerName(name) || known_.contains(name)) continue;
            known_.insert(name, {});
            added = true;
            const QDBusMessage ask = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
            auto* owner = new QDBusPendingCallWatcher(bus_.asyncCall(QDBusMessage(ask) << name, kCallTimeoutMs), this);
            connect(owner, &QDBusPendingCallWatcher::finished, this, [this, generation, name](QDBusPendingCallWatcher* o) {
                o->deleteLater();
                if (generation != watchGeneration_) return;
                const QDBusPendingReply<QString> found = *o;
                if (found.isError()) {
                    // Gone before it could be asked; one that came back meanwhile has its owner already.
                    auto it = known_.find(name);
                    if (it != known_.end() && it->owner.isEmpty() && gone(found.error())) {
                        known_.erase(it);
                        emit changed();
                    }
                    return;
                }
                learnOwner(name, found.value());
            });
        }
        if (added) emit changed();
    });
}

int MediaPlayers::playerCount() const { return static_cast<int>(known_.size()); }

bool MediaPlayers::anyPlaying() const {
    return std::any_of(known_.cbegin(), known_.cend(), [](const Known& k) { return !stopped(k.status); });
}

void MediaPlayers::learnOwner(const QString& name, const QString& owner) {
    auto it = known_.find(name);
    if (it == known_.end() || it->owner == owner) return;
    it->owner = owner;
    it->status.clear();
    readStatus(name, owner);
}

// Asked of the player's unique name once it is known: a status change it signals after that is seen
// by onPropertiesChanged, and one before it is in the answer.
void MediaPlayers::readStatus(const QString& name, const QString& owner) {
    const std::uint64_t generation = watchGeneration_;
    QDBusMessage call = propertiesCall(owner, QStringLiteral("Get"));
    call << kPlayer << kStatus;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation, name, owner](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (generation != watchGeneration_) return;
                auto it = known_.find(name);
                if (it == known_.end() || it->owner != owner) return;
                const QDBusPendingReply<QDBusVariant> reply = *w;
                // Not readable (or not a text): left empty, which counts as playing.
                const QString status = reply.isError() ? QString() : reply.value().variant().toString();
                if (status == it->status) return;
                it->status = status;
                emit changed();
            });
}

void MediaPlayers::onOwnerChanged(const QString& name, const QString&, const QString& newOwner) {
    if (!watching_ || !isPlayerName(name)) return;
    if (newOwner.isEmpty()) {
        if (known_.remove(name)) emit changed();
        return;
    }
    known_.insert(name, {});
    learnOwner(name, newOwner);
    emit changed();
}

void MediaPlayers::onPropertiesChanged(const QDBusMessage& message) {
    if (!watching_) return;
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2 || args.at(0).toString() != kPlayer) return;
    const QVariantMap values = qdbus_cast<QVariantMap>(args.at(1));
    const QStringList invalidated = args.size() > 2 ? args.at(2).toStringList() : QStringList();
    const bool told = values.contains(kStatus);
    if (!told && !invalidated.contains(kStatus)) return;
    bool any = false;
    for (auto it = known_.begin(); it != known_.end(); ++it) {
        if (it->owner != message.service()) continue;
        if (told) {
            const QString status = values.value(kStatus).toString();
            if (status != it->status) {
                it->status = status;
                any = true;
            }
        } else {
            readStatus(it.key(), it->owner);
        }
    }
    if (any) emit changed();
}

// ---------------------------------------------------------------------------------------------------
// The gentle stop

void MediaPlayers::fadeAndPause(std::chrono::milliseconds over, std::function<void(int pausedCount)> done) {
    cancelFade();
    const std::uint64_t generation = ++fade_.generation;
    fade_.active = true;
    fade_.step = std::max(over / kFadeSteps, std::chrono::milliseconds(1));
    fade_.stepsTaken = 0;
    fade_.players.clear();
    fade_.done = std::move(done);
    fade_.pausesOut = 0;
    fade_.paused = 0;

    // Which players there are now, then what each of them is doing: those that play are faded.
    const QDBusMessage list = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(list, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (generation != fade_.generation) return;
        const QDBusPendingReply<QStringList> reply = *w;
        QStringList names;
        if (!reply.isError())
            for (const QString& name : reply.value())
                if (isPlayerName(name)) names << name;
        if (names.isEmpty()) {
            startFade(generation, {});
            return;
        }
        struct Gathering {
            int out = 0;
            std::vector<Fading> players;
        };
        auto gathering = std::make_shared<Gathering>();
        gathering->out = static_cast<int>(names.size());
        for (const QString& name : names) {
            QDBusMessage call = propertiesCall(name, QStringLiteral("GetAll"));
            call << kPlayer;
            auto* each = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
            connect(each, &QDBusPendingCallWatcher::finished, this,
                    [this, generation, gathering, name](QDBusPendingCallWatcher* e) {
                        e->deleteLater();
                        if (generation != fade_.generation) return;
                        const QDBusMessage answer = e->reply();
                        const QDBusPendingReply<QVariantMap> reply = *e;
                        Fading player;
                        // The answer comes from the player's unique name, which the fade talks to from
                        // now on (a player given by the bus's own timeout has none: its MPRIS name then).
                        player.owner = answer.service().isEmpty() ? name : answer.service();
                        bool take = false;
                        if (reply.isError()) {
                            // Not readable: it may be playing, so it is paused, without a fade.
                            take = !gone(reply.error());
                        } else {
                            const QVariantMap props = reply.value();
                            take = !stopped(props.value(kStatus).toString());
                            const QVariant volume = props.value(kVolume);
                            const QVariant control = props.value(QStringLiteral("CanControl"));
                            bool isNumber = false;
                            const double level = volume.toDouble(&isNumber);
                            player.canFade = isNumber && volume.isValid() && level > 0 &&
                                             (!control.isValid() || control.toBool());
                            player.volume = level;
                        }
                        if (take) gathering->players.push_back(player);
                        if (--gathering->out == 0) startFade(generation, std::move(gathering->players));
                    });
        }
    });
}

void MediaPlayers::cancelFade() {
    if (!fade_.active) return;
    fadeTimer_.stop();
    putVolumesBack(false);
    ++fade_.generation;
    fade_.active = false;
    fade_.players.clear();
    fade_.done = nullptr;
}

void MediaPlayers::startFade(std::uint64_t generation, std::vector<Fading> players) {
    if (generation != fade_.generation) return;
    // Two MPRIS names of one process are one player.
    std::vector<Fading> distinct;
    for (Fading& p : players)
        if (std::none_of(distinct.begin(), distinct.end(), [&](const Fading& d) { return d.owner == p.owner; }))
            distinct.push_back(std::move(p));
    fade_.players = std::move(distinct);
    if (fade_.players.empty()) {
        finishFade();
        return;
    }
    // Players with nothing to fade wait all the same: the pause comes at the end, for all of them.
    fadeTimer_.start(fade_.step);
}

void MediaPlayers::fadeStep() {
    const int steps = kFadeSteps;
    const int k = ++fade_.stepsTaken;
    if (k >= steps) fadeTimer_.stop();
    for (Fading& p : fade_.players)
        if (p.canFade && !p.gone) setVolume(p, k >= steps ? 0.0 : p.volume * (steps - k) / steps, false);
    if (k >= steps) pauseAll();
}

void MediaPlayers::setVolume(Fading& player, double volume, bool putBack) {
    if (!putBack) player.lowered = true;
    const std::uint64_t generation = fade_.generation;
    const QString owner = player.owner;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(volumeCall(owner, volume), kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation, owner, putBack](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (putBack || generation != fade_.generation || !w->isError()) return;
                for (Fading& p : fade_.players) {
                    if (p.owner != owner) continue;
                    if (gone(w->error()))
                        p.gone = true;  // left: skipped from now on
                    else
                        p.canFade = false;  // a volume it does not let be set: paused at the end only
                }
            });
}

// Each player still there gets Pause once; once it has answered, its volume goes back, so the music
// does not come back loud for a moment before it stops.
void MediaPlayers::pauseAll() {
    const std::uint64_t generation = fade_.generation;
    for (Fading& p : fade_.players) {
        if (p.gone) continue;
        ++fade_.pausesOut;
        const QDBusMessage call =
            QDBusMessage::createMethodCall(p.owner, kPath, kPlayer, QStringLiteral("Pause"));
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
        const QString owner = p.owner;
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation, owner](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            if (generation != fade_.generation) return;
            for (Fading& p : fade_.players) {
                if (p.owner != owner) continue;
                if (!w->isError())
                    ++fade_.paused;
                else if (gone(w->error()))
                    p.gone = true;
                if (p.lowered && !p.gone) setVolume(p, p.volume, true);
                p.lowered = false;
            }
            if (--fade_.pausesOut == 0) finishFade();
        });
    }
    if (fade_.pausesOut == 0) finishFade();
}

void MediaPlayers::finishFade() {
    fadeTimer_.stop();
    fade_.active = false;
    ++fade_.generation;
    fade_.players.clear();
    const int paused = fade_.paused;
    if (auto done = std::exchange(fade_.done, nullptr)) done(paused);
}

void MediaPlayers::putVolumesBack(bool blocking) {
    for (Fading& p : fade_.players) {
        if (!p.lowered || p.gone) continue;
        p.lowered = false;
        if (blocking)
            bus_.call(volumeCall(p.owner, p.volume), QDBus::Block, kPutBackAtExitMs);
        else
            bus_.asyncCall(volumeCall(p.owner, p.volume), kCallTimeoutMs);
    }
}

}  // namespace vintaro
