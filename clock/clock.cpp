// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "clock/clock.h"

#include "core/text.h"

namespace vintaro {

std::string clockText(const DateTime& now) {
    return concatTexts("（", toText(now.year), "-", toText(now.month), "-", toText(now.day), " ※ ", toText(now.hour),
                       "：", toText(now.minute), "：", toText(now.second), "）");
}

void refreshClock(Form& form, Platform& platform, DateTime& shown) {
    shown = platform.nowDateTime();
    form.setText(clockLabel, clockText(shown));
}

}  // namespace vintaro
