// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// One instance per user session: the first start owns io.github.kestu.Vintaro on the session bus and
// serves the interface in io.github.kestu.Vintaro.xml; a later start hands its request over to it.

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "app/remote.h"
#include "core/version.h"
#include "qt/bus/request.h"

namespace vintaro {

inline constexpr const char* kBusName = kAppId.data();
inline constexpr const char* kObjectPath = "/io/github/kestu/Vintaro";

class Service : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(qlonglong SecondsLeft READ secondsLeft)
    Q_PROPERTY(bool DryRun READ dryRun)
    Q_PROPERTY(QString Action READ action)
    Q_PROPERTY(QString Repeat READ repeat)
public:
    Service(App& app, bool dryRun);

    // Owns the bus name and serves the interface; false when another instance owns it (or no bus).
    bool registerOnSessionBus();

    qlonglong secondsLeft() const { return runSecondsLeft(app_); }
    bool dryRun() const { return dryRun_; }
    QString action() const { return QString::fromLatin1(actionKey(app_.run().action)); }
    QString repeat() const;

    // Told the activation token a caller gave with its request to show the window, just before the
    // window is shown.
    std::function<void(const QString&)> tokenGiven;

public slots:
    void ScheduleAt(const QString& time);
    void ScheduleIn(uint seconds);
    void Cancel();
    void SayTime();
    void Show();
    void ShowWithToken(const QString& token);
    void SetAction(const QString& action);
    void SetRepeat(const QString& days);
    void ScheduleActionAt(const QString& action, const QString& time);
    void ScheduleActionIn(const QString& action, uint seconds);
    void WhenExits(const QString& action, const QString& process);
    void WhenQuiet(const QString& action, const QStringList& conditions);
    bool Extend(uint seconds);

signals:
    void StateChanged(const QString& state);

private:
    static constexpr int kCallerTimeoutMs = 5000;
    // `answer`, when given, makes the reply's arguments once `act` has run.
    void asThisUser(std::function<std::optional<QString>()> act, std::function<QVariantList()> answer = {});

    App& app_;
    bool dryRun_;
};

enum class HandOver { done, noInstance, refused };

// Gives `request` to the instance already running in this session, if there is one. A dry run never
// hands a schedule to an instance that would really power off: that is refused, with a message.
HandOver handOver(const Request& request, QString& message);

}  // namespace vintaro
