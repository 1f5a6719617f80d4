// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The readings of /proc/stat and /proc/net/dev: the busy and whole CPU time, the bytes of every
// interface but loopback (or of the one a test chooses), and what cannot be read.

#include "qt/system/quiet_sources.h"

#include <gtest/gtest.h>

namespace vintaro {
namespace {

TEST(QuietSources, CpuTimesFromProcStat) {
    const std::optional<CpuTimes> t = cpuTimesOf("cpu  100 5 20 800 40 3 2 10 7 0\ncpu0 50 2 10 400 20 1 1 5 3 0\n");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->total, 980u) << "user to steal; guest is within user";
    EXPECT_EQ(t->busy, 140u) << "neither idle nor waiting for I/O";
    EXPECT_FALSE(cpuTimesOf("cpu0 1 2 3 4\n"));
    EXPECT_FALSE(cpuTimesOf("cpu  1 2 x 4 5\n"));
    EXPECT_FALSE(cpuTimesOf(""));
}

TEST(QuietSources, NetworkBytesLeaveLoopbackOutUnlessChosen) {
    const char* dev =
        "Inter-|   Receive                                                |  Transmit\n"
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls carrier compressed\n"
        "    lo: 5000      10    0    0    0     0          0         0     5000      10    0    0    0     0       0          0\n"
        "  eth0: 1000       4    0    0    0     0          0         0      300       3    0    0    0     0       0          0\n"
        " wlan0:  200       1    0    0    0     0          0         0       20       1    0    0    0     0       0          0\n";
    EXPECT_EQ(networkBytesOf(dev), std::optional<quint64>(1520));
    EXPECT_EQ(networkBytesOf(dev, QStringLiteral("lo")), std::optional<quint64>(10'000));
    EXPECT_EQ(networkBytesOf(dev, QStringLiteral("eth1")), std::nullopt) << "the one chosen is not there";
    EXPECT_EQ(networkBytesOf("h\nh\n  eth0: 1 2 3\n"), std::nullopt);
}

}  // namespace
}  // namespace vintaro
