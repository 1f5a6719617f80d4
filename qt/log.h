#pragma once
// The program's warnings ("vintaro: ..." on stderr with Qt's default message format). Silence them with
// QT_LOGGING_RULES="vintaro.warning=false".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVintaro)
