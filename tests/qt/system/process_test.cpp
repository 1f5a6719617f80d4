// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The processes a run can wait for: /proc/PID/stat read as the kernel writes it, and a search that never
// picks the program itself, by name or by id.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "qt/system/process_watch.h"

namespace vintaro {
namespace {

TEST(ProcessStat, TheStateAndStartAreReadAfterTheCommandsLastParenthesis) {
    // Fields 4 to 21 between the state (3) and the start time (22), as the kernel writes them.
    const QByteArray middle = "1 2 3 4 -1 5 6 7 8 9 10 11 12 13 20 0 1 0 ";
    struct Case {
        const char* what;
        QByteArray stat;
        std::optional<ProcessStat> read;
    };
    const Case cases[] = {
        {"plain", "4242 (wget) S " + middle + "987654 1 2 3\n", ProcessStat{'S', 987654}},
        {"a command with spaces", "4242 (my tool) R " + middle + "77 1\n", ProcessStat{'R', 77}},
        {"a command holding \") (\"", "4242 (a) (b) S) D " + middle + "5 1\n", ProcessStat{'D', 5}},
        {"a zombie", "4242 (wget) Z " + middle + "12 1\n", ProcessStat{'Z', 12}},
        {"dead", "4242 (wget) X " + middle + "12 1\n", ProcessStat{'X', 12}},
        {"the last field, with no newline", "4242 (wget) S " + middle + "12", ProcessStat{'S', 12}},
        {"cut short before the start time", "4242 (wget) S 1 2 3\n", std::nullopt},
        {"cut short at the parenthesis", "4242 (wget)", std::nullopt},
        {"no parenthesis", "4242 wget S " + middle + "12 1\n", std::nullopt},
        {"a start time that is not a number", "4242 (wget) S " + middle + "soon 1\n", std::nullopt},
        {"two letters for the state", "4242 (wget) SS " + middle + "12 1\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseProcessStat(c.stat), c.read) << c.what;
}

// A child of this test, killed and reaped with the object.
struct Child {
    ~Child() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;
};

// Forks a child that calls itself `name` and waits to be killed: a second process of this program, as a
// start handing its request over is. Returns once the child has its name.
void forkThisProgram(Child& child, const char* name) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    child.pid = ::fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
        ::prctl(PR_SET_NAME, name);
        ::close(ready[1]);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte;
    while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
}

// Starts `path` (another program) with the argument 300; returns once it runs that program.
void startOther(Child& child, const QByteArray& path) {
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    child.pid = ::fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
        ::execl(path.constData(), path.constData(), "300", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);  // the child's copy closes as it starts the other program
    char byte;
    while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
}

// This process by its id, a second process of this program under a name of the test's own (by name and
// by id), and a process of another program that goes by that same name: only the last is ever picked.
TEST(FindProcess, NeverThisProgramByNameOrById) {
    EXPECT_EQ(findProcess(std::to_string(::getpid())).error, ProcessError::notFound);

    const std::string name = "vtest" + std::to_string(::getpid());  // at most 15 bytes, as the kernel keeps it
    Child sameProgram;
    forkThisProgram(sameProgram, name.c_str());
    EXPECT_EQ(findProcess(name).error, ProcessError::notFound);
    EXPECT_EQ(findProcess(std::to_string(sameProgram.pid)).error, ProcessError::notFound);

    QTemporaryDir dir;
    const QString link = dir.filePath(QString::fromStdString(name));
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sleep"), link));
    Child otherProgram;
    startOther(otherProgram, QFile::encodeName(link));
    const ProcessFound found = findProcess(name);
    EXPECT_EQ(found.error, ProcessError::none);
    EXPECT_EQ(found.pid, otherProgram.pid);
    EXPECT_EQ(findProcess(std::to_string(otherProgram.pid)).pid, otherProgram.pid);
}

}  // namespace
}  // namespace vintaro
