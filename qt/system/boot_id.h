// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vintaro {

// This boot's id (/proc/sys/kernel/random/boot_id on Linux); empty where the system has none.
std::string currentBootId();

}  // namespace vintaro
