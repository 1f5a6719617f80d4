#include "qt/common/log.h"

Q_LOGGING_CATEGORY(lcVintaro, "io.github.kestu.vintaro", QtWarningMsg)
