// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The program's warnings, in the category io.github.kestu.vintaro ("io.github.kestu.vintaro: ..." on
// stderr with Qt's default message format). Silence them with
// QT_LOGGING_RULES="io.github.kestu.vintaro.warning=false".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVintaro)
