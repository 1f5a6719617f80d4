// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The days a timed run repeats on, as the settings and run files, the command line and D-Bus write
// them: "mon,wed", "daily", or "" for once.

#include <QString>
#include <optional>

#include "platform/keep.h"

namespace vintaro {

QString weekdaysText(Weekdays days);
// None when a name is not one of mon … sun.
std::optional<Weekdays> weekdaysOf(const QString& text);

}  // namespace vintaro
