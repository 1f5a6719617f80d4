// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>

#include "qt/system/process_watch.h"

namespace vintaro {
namespace {

QString procFile(ProcessId pid, const char* name) {
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name));
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<ProcessStat> statOf(ProcessId pid) { return parseProcessStat(readAll(procFile(pid, "stat"))); }

// A program's file as the kernel knows it for a process running it: the file itself (a start through a
// link or another name still runs it) and its path, which outlives a file replaced by an upgrade (the
// kernel then adds " (deleted)" to the path of the one the older process still runs).
struct Executable {
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray path;
};
std::optional<Executable> executableOf(const QByteArray& process) {
    const QByteArray link = "/proc/" + process + "/exe";
    struct stat info {};
    char path[4096];
    const ssize_t length = ::readlink(link.constData(), path, sizeof path);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof path) || ::stat(link.constData(), &info) != 0)
        return std::nullopt;
    QByteArray name(path, length);
    if (name.endsWith(" (deleted)")) name.chop(10);
    return Executable{info.st_dev, info.st_ino, name};
}

bool runsThisProgram(ProcessId pid) {
    if (pid == ::getpid()) return true;
    static const std::optional<Executable> self = executableOf("self");
    const std::optional<Executable> other = executableOf(QByteArray::number(pid));
    return self && other &&
           ((other->device == self->device && other->inode == self->inode) || other->path == self->path);
}

// The names a process goes by: the kernel's (cut to 15 bytes) and its program file's.
bool calledBy(ProcessId pid, const QString& name) {
    if (QString::fromLocal8Bit(readAll(procFile(pid, "comm")).trimmed()) == name) return true;
    const QByteArray argv0 = readAll(procFile(pid, "cmdline")).split('\0').value(0);
    return !argv0.isEmpty() && QFileInfo(QString::fromLocal8Bit(argv0)).fileName() == name;
}

std::optional<uid_t> ownerOf(ProcessId pid) {
    struct stat info {};
    if (::stat(procFile(pid, "").toLocal8Bit().constData(), &info) != 0) return std::nullopt;
    return info.st_uid;
}

bool alive(ProcessId pid) {
    const std::optional<ProcessStat> stat = statOf(pid);
    return stat && stat->state != 'Z' && stat->state != 'X';
}

}  // namespace

std::optional<ProcessStat> parseProcessStat(QByteArrayView stat) {
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 > stat.size()) return std::nullopt;
    const QList<QByteArray> fields = stat.sliced(close + 2).toByteArray().trimmed().split(' ');
    if (fields.size() < 20 || fields[0].size() != 1) return std::nullopt;
    bool ok = false;
    const unsigned long long started = fields[19].toULongLong(&ok);
    if (!ok) return std::nullopt;
    return ProcessStat{fields[0][0], started};
}

ProcessFound findProcess(std::string_view target) {
    const QString text = QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size()));
    bool isPid = false;
    const ProcessId pid = text.toLongLong(&isPid);
    if (isPid && text.front().isDigit()) {
        if (pid <= 0 || !alive(pid) || runsThisProgram(pid)) return {0, ProcessError::notFound, {}};
        if (ownerOf(pid) != ::getuid()) return {pid, ProcessError::otherUser, {}};
        return {pid, ProcessError::none,
                QString::fromLocal8Bit(readAll(procFile(pid, "comm")).trimmed()).toStdString()};
    }
    // By name: the newest of the user's own processes that goes by it, this program never.
    ProcessFound found{0, ProcessError::notFound, std::string(target)};
    unsigned long long newest = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const ProcessId candidate = entry.toLongLong(&numeric);
        if (!numeric || !calledBy(candidate, text)) continue;
        const std::optional<ProcessStat> stat = statOf(candidate);
        if (!stat || stat->state == 'Z' || stat->state == 'X') continue;
        if (ownerOf(candidate) != ::getuid()) {
            if (found.error == ProcessError::notFound) found.error = ProcessError::otherUser;
            continue;
        }
        if (runsThisProgram(candidate)) continue;
        if (found.error != ProcessError::none || stat->started >= newest) {
            found = {candidate, ProcessError::none, std::string(target)};
            newest = stat->started;
        }
    }
    return found;
}

ProcessWatch::ProcessWatch() = default;

ProcessWatch::~ProcessWatch() { stop(); }

// A pidfd becomes readable when its process ends (zombie or reaped), so the event loop sleeps until
// then.
bool ProcessWatch::watch(ProcessId pid, std::function<void()> ended) {
    stop();
    pid_ = pid;
    ended_ = std::move(ended);
    fd_ = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { fire(); });
        return true;
    }
    if (errno == ESRCH) {  // gone already
        QTimer::singleShot(0, this, [this, pid] {
            if (pid_ == pid && ended_) fire();
        });
        return true;
    }
    if (errno != ENOSYS) {
        ended_ = nullptr;
        return false;
    }
    poll_ = std::make_unique<QTimer>();
    connect(poll_.get(), &QTimer::timeout, this, [this] {
        if (!alive(pid_)) fire();
    });
    poll_->start(1000);
    return true;
}

void ProcessWatch::fire() {
    auto ended = std::exchange(ended_, nullptr);
    stop();
    if (ended) ended();
}

void ProcessWatch::stop() {
    // The notifier may be the one whose signal is being delivered: it goes once that is over.
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_.release()->deleteLater();
    }
    if (poll_) {
        poll_->stop();
        poll_.release()->deleteLater();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ended_ = nullptr;
}

}  // namespace vintaro
