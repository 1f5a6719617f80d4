#include "core/text.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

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

// The hidden working fields hold the hours, minutes and seconds left.
void showWorkingFields(Form& form, const CountdownState& cd) {
    form.setText(workHoursField, toText(cd.cdHour));
    form.setText(workMinutesField, toText(cd.cdMinute));
    form.setText(workSecondsField, toText(cd.cdSecond));
}

}  // namespace

std::string bracketed(std::int64_t n) { return concatTexts("( ", toText(n), " )"); }

void showSecondsLeft(Form& form, RunState& run, std::int64_t n) {
    run.shownLeft = n;
    run.counted = true;
    // A count above one puts the action's second ahead again (a countdown restarted from its fields
    // just after the last one's trigger).
    if (n > 1) run.triggered = false;
    form.setText(noticeLabel, bracketed(n));
}

std::int32_t fieldsTotalSeconds(const Form& form) {
    return truncToInt(toNumber(form.text(hoursField)) * 3600 + toNumber(form.text(minutesField)) * 60 +
                      toNumber(form.text(secondsField)));
}

void startCountdown(Form& form, Platform& platform, CountdownState& cd, RunState& run) {
    resumeCountdown(form, platform, cd, run, fieldsTotalSeconds(form));
}

void resumeCountdown(Form& form, Platform& platform, CountdownState& cd, RunState& run, std::int32_t total) {
    cd.cdStartTotal = total;
    form.start(countdownTimer);
    // Hours, minutes and seconds are taken from the total rather than from the typed fields, so 0:75:00
    // runs as 1:15:00 and 0:0:90 as 0:1:30. For fields within their ranges this is the same as reading
    // them directly.
    cd.cdMinute = cd.cdStartTotal % 3600 / 60;
    cd.cdHour = cd.cdStartTotal / 3600;
    cd.cdSecond = cd.cdStartTotal % 60;
    cd.cdTicksLeft = cd.cdStartTotal;
    // The next tick shows the total and the one after "( 1 )" is the trigger's: the action is due
    // total + 1 ticks from now. (Execute starts no countdown of 0 or less.)
    if (cd.cdStartTotal > 0) run.dueSecond = secondOf(platform.nowMs()) + cd.cdStartTotal + 1;
}

void countdownTick(Form& form, CountdownState& cd, RunState& run) {
    showWorkingFields(form, cd);
    cd.cdTotal = cd.cdHour * 3600 + cd.cdMinute * 60 + cd.cdSecond;
    showSecondsLeft(form, run, cd.cdTotal);

    if (cd.cdTicksLeft <= 0) {
        form.stop(countdownTimer);
        return;
    }
    --cd.cdTicksLeft;
    stepBackOneSecond(cd);
}

}  // namespace vintaro
