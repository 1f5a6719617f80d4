#pragma once
// The texts the program makes from what its logic tells it (seconds left, a date and time, the system's
// answer), in the interface's language. The Chinese texts are the sources; translations/*.ts holds the
// others.

#include <QString>
#include <optional>

#include "core/datetime.h"
#include "platform/platform.h"

namespace vintaro {

// "（2024-5-1 ※ 13：5：9）" in Chinese, "(2024-05-01 13:05:09)" in English.
QString clockDisplay(const DateTime& at);

// The tray tip: the name, then the version, or while a run is active the time left. Lines end in LF,
// which tooltips and StatusNotifierItem hosts break on.
QString trayTipText(const std::optional<TimeLeft>& left);

// What the user is told once when the desktop has no notification area for the tray icon.
QString noTrayText();

// The warning before the action: "将在 0:05:00 后关机".
QString warningText(const TimeLeft& left);

// What the user is told when the system refused the action or did not answer: a title and a message.
struct Trouble {
    QString title, message;
};
Trouble troubleText(Action action, const ActionReply& reply);

}  // namespace vintaro
