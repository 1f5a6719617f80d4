// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// How this start of the program runs, from its command line.

namespace vintaro {

struct Options {
    bool dryRun = false;  // never ask the operating system to power off; print a line instead
    // Print every change of the form, every clip started and every action requested to standard output.
    bool trace = false;
    bool defaults = false;  // neither read nor write the settings
};

}  // namespace vintaro
