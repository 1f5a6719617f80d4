// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/common/log.h"

Q_LOGGING_CATEGORY(lcVintaro, "io.github.kestu.vintaro", QtWarningMsg)
