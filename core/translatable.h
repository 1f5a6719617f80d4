// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Marks a text the user sees for Qt's translation tools, which find QT_TRANSLATE_NOOP by name and
// extract the text into translations/*.ts; the text itself is unchanged. The logic stays free of Qt, so
// the macro is spelt here exactly as Qt spells it (an identical definition is no redefinition).

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
