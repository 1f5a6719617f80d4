// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The command line, read before anything needs a display, so --help and --version work over SSH.

#include <QString>
#include <QStringList>
#include <optional>

#include "qt/bus/request.h"
#include "qt/options.h"

namespace vintaro {

struct CommandLine {
    Options options;  // --dry-run, --trace
    Request request;  // --action, --at, --in, --when-exits, --cancel, --say-time, --minimized
};

struct Parsed {
    std::optional<CommandLine> line;  // none: print `out` and `err`, then exit with `exitCode`
    QString out, err;
    int exitCode = 0;
};

// `arguments` starts with the program's name; help and errors are in the interface's language (see
// useLanguage). A bad value gives one line on stderr and exit code 2.
Parsed parseCommandLine(const QStringList& arguments);

}  // namespace vintaro
