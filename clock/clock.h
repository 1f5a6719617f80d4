// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/form.h"
#include "platform/platform.h"

namespace vintaro {

// "（2024-5-1 ※ 13：5：9）": plain decimal fields, full-width brackets and colons.
std::string clockText(const DateTime& now);

// Shows the current local date and time in the clock label; `shown` keeps it as numbers, from which
// the window renders it in the interface's language.
void refreshClock(Form& form, Platform& platform, DateTime& shown);

}  // namespace vintaro
