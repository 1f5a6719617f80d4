// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// This boot's id, as the kernel gives it: a kept run's countdown is taken up in the same boot only.

#include <QFile>

#include "qt/system/boot_id.h"

namespace vintaro {

std::string currentBootId() {
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(64).trimmed().toStdString();
}

}  // namespace vintaro
