#include "app/app.h"
#include "app/text.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

// The last second of the day, 23:59:59. A target that is not later than now is counted to from here,
// so the day's last second is not counted: with target 08:00:00, both 23:59:59 and 00:00:00 show 28800.
constexpr std::int64_t kLastSecondOfDay = 23 * 3600 + 59 * 60 + 59;

struct TimeParts {
    std::int64_t hour, minute, second;  // each already in seconds
    std::int64_t total() const { return hour + minute + second; }
};

// Part by part, not by total: 10:75:00 is not later than 11:00:00.
bool isLater(const TimeParts& target, const TimeParts& now) {
    if (target.hour != now.hour) return target.hour > now.hour;
    if (target.minute != now.minute) return target.minute > now.minute;
    return target.second > now.second;
}

}  // namespace

void targetTick(App& app) {
    Form& form = app.form;
    const TimeParts target{truncToInt(toNumber(form.text(编辑框_小时)) * 3600),
                           truncToInt(toNumber(form.text(编辑框_分钟)) * 60),
                           truncToInt(toNumber(form.text(编辑框_秒钟)))};
    const DateTime clock = app.platform.nowDateTime();
    const TimeParts now{clock.hour * 3600, clock.minute * 60, clock.second};

    const std::int64_t untilToday = target.total() - now.total();
    const std::int64_t untilTomorrow = kLastSecondOfDay - now.total() + target.total();

    if (!form.checked(选择框_定时关机)) return;

    const std::int64_t n = isLater(target, now) ? untilToday : untilTomorrow;
    form.set(时钟_Z, Prop::interval, kTimerPeriodMs);
    form.setText(透明标签_提示关机, bracketed(n));
}

}  // namespace vintaro
