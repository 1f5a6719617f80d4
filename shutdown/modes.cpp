#include "core/text.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

constexpr ControlName kTimeFields[] = {hoursField, minutesField, secondsField};

// Marks each time field whose text is not a number, clears the others, and tells whether all are
// readable. Nobody who types "1e9" or "2abc" means one second or two.
bool fieldsReadable(Form& form) {
    bool all = true;
    for (ControlName field : kTimeFields) {
        const bool readable = readNumber(form.text(field)).has_value();
        form.setInvalid(field, !readable);
        all = all && readable;
    }
    return all;
}

}  // namespace

void lockForRun(Form& form) {
    form.setDisabled({menuCancelCaption}, false);
    form.setDisabled({timedModeBox, countdownModeBox, hoursField, minutesField, secondsField, executeButton}, true);
}

void onTimedModeClick(Form& form) { form.setChecked(countdownModeBox, false); }

void onCountdownModeClick(Form& form) { form.setChecked(timedModeBox, false); }

void onExecuteClick(Form& form, Platform& platform, RunState& run) {
    if (!form.checked(timedModeBox) && !form.checked(countdownModeBox)) return;
    if (!fieldsReadable(form)) return;
    if (form.checked(timedModeBox)) {
        startTimedRun(form, platform, run, targetOf(form));
        return;
    }
    const bool nothingEntered = form.text(hoursField) == fieldZero && form.text(minutesField) == fieldZero &&
                                form.text(secondsField) == fieldZero;
    const std::int64_t seconds = nothingEntered ? kDefaultCountdownSeconds : fieldsTotalSeconds(form);
    // A countdown of no time at all, or less ("0", empty fields, "-5"), could never act: it starts
    // nothing, and the fields are marked as a field that is not a number is.
    if (seconds <= 0) {
        for (ControlName field : kTimeFields) form.setInvalid(field, true);
        return;
    }
    startCountdownRun(form, platform, run, seconds, nothingEntered);
}

void onCancelClick(Form& form, Platform& platform, RunState& run) {
    if (run.watched) {
        platform.unwatchProcess();
        platform.setTrayTip(std::nullopt);  // the notice may not change: it showed no count either
    }
    run.end();
    platform.withdrawWarning();
    form.setDisabled({menuCancelCaption}, true);
    form.stop(countdownTimer);
    form.stop(targetTimer);

    for (const BoxDefault& d : kBoxDefaults) form.setChecked(d.box, d.checked);

    for (ControlName field : kTimeFields) {
        form.setText(field, std::string(fieldZero));
        form.setInvalid(field, false);
    }
    form.setText(noticeLabel, std::string(idleNotice));

    form.setDisabled({hoursField, minutesField, secondsField, countdownModeBox, timedModeBox, executeButton}, false);
}

}  // namespace vintaro
