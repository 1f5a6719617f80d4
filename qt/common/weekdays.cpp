// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/common/weekdays.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace vintaro {
namespace {

// Turns a set of weekdays into text and back, a name's place in this table being its bit:
// "mon,wed" is 1 + 4 = 5.
const char* const kDays[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

}  // namespace

QString weekdaysText(Weekdays days) {
    // A stray bit outside the week would keep a full set from equalling kEveryDay.
    days &= kEveryDay;
    if (days == kEveryDay) return u"daily"_s;
    QStringList names;
    for (int d = 0; d < 7; ++d)
        if (days >> d & 1) names.append(QLatin1String(kDays[d]));
    return names.join(u',');
}

std::optional<Weekdays> weekdaysOf(const QString& text) {
    if (text == u"daily") return kEveryDay;
    Weekdays days = 0;
    // "daily" counts only alone, so "mon,daily" gives none; empty parts are skipped, so "" gives
    // 0.
    for (const QString& name : text.split(u',', Qt::SkipEmptyParts)) {
        const QString n = name.trimmed();
        int d = 0;
        while (d < 7 && n != QLatin1String(kDays[d])) ++d;
        if (d == 7) return std::nullopt;
        days |= Weekdays(1u << d);
    }
    return days;
}

}  // namespace vintaro
