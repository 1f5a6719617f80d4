#include "core/text.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

// Replaces a countdown text with the current value of its field.
void refresh(std::optional<std::string>& text, std::int32_t value) { text = toText(value); }

void stepBackOneSecond(CountdownState& cd) {
    if (cd.cdSecond > 0) {
        --cd.cdSecond;
        return;
    }
    cd.cdSecond = 59;
    if (cd.cdMinute > 0) {
        --cd.cdMinute;
    } else if (cd.cdHour > 0) {
        cd.cdMinute = 59;
        --cd.cdHour;
    } else {
        cd.cdMinute = 0;
    }
}

}  // namespace

std::string bracketed(std::int64_t n) { return concatTexts("( ", toText(n), " )"); }

std::int32_t fieldsTotalSeconds(const Form& form, ControlName hours, ControlName minutes, ControlName seconds) {
    return truncToInt(toNumber(form.text(hours)) * 3600 + toNumber(form.text(minutes)) * 60 +
                      toNumber(form.text(seconds)));
}

void startCountdown(Form& form, CountdownState& cd) {
    cd.cdStartTotal = fieldsTotalSeconds(form, hoursField, minutesField, secondsField);
    form.start(countdownTimer);
    // The hour, minute and second fields are taken from the total rather than from the typed fields, so
    // 0:75:00 runs as 1:15:00 and 0:0:90 as 0:1:30. For fields within their ranges this is the same as
    // reading them directly.
    cd.cdMinute = cd.cdStartTotal % 3600 / 60;
    cd.cdHour = cd.cdStartTotal / 3600;
    cd.cdSecond = cd.cdStartTotal % 60;
    cd.cdTicksLeft = cd.cdStartTotal;
}

void countdownTick(Form& form, CountdownState& cd) {
    if (cd.cdSecond < 60) refresh(cd.cdSecondText, cd.cdSecond);
    if (cd.cdMinute < 60) refresh(cd.cdMinuteText, cd.cdMinute);
    // Hours have no upper limit: a run of a day or more shows its full length.
    refresh(cd.cdHourText, cd.cdHour);

    form.setText(workHoursField, cd.cdHourText.value_or(""));
    form.setText(workMinutesField, cd.cdMinuteText.value_or(""));
    form.setText(workSecondsField, cd.cdSecondText.value_or(""));
    cd.cdTotal = fieldsTotalSeconds(form, workHoursField, workMinutesField, workSecondsField);
    form.setText(noticeLabel, bracketed(cd.cdTotal));

    if (cd.cdTicksLeft <= 0) {
        form.stop(countdownTimer);
        return;
    }
    --cd.cdTicksLeft;
    stepBackOneSecond(cd);
}

}  // namespace vintaro
