// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "core/text.h"
#include "shutdown/run.h"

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

void Run::onExecuteClick() {
    if (!form_.checked(timedModeBox) && !form_.checked(countdownModeBox)) return;
    if (!fieldsReadable(form_)) return;
    if (form_.checked(timedModeBox)) {
        startTimedRun(targetOf(form_));
        return;
    }
    const bool nothingEntered = form_.text(hoursField) == fieldZero && form_.text(minutesField) == fieldZero &&
                                form_.text(secondsField) == fieldZero;
    const std::int64_t seconds = nothingEntered ? kDefaultCountdownSeconds : fieldsTotalSeconds(form_);
    // A countdown of no time at all, or less ("0", empty fields, "-5"), could never act: it starts
    // nothing, and the fields are marked as a field that is not a number is.
    if (seconds <= 0) {
        for (ControlName field : kTimeFields) form_.setInvalid(field, true);
        return;
    }
    startCountdownRun(seconds, nothingEntered);
}

void Run::onCancelClick() {
    if (run_.watched) {
        platform_.unwatchProcess();
        platform_.setTrayTip(std::nullopt);  // the notice may not change: it showed no count either
    }
    // Cancelled while its players fade: their volume goes back and none is paused. Asked once the run
    // has ended, so the answer to the withdrawn request finds no run to act on.
    const bool fading = run_.requested && run_.requestPending && run_.pendingAction == Action::stopPlayback;
    run_.end();
    if (fading) platform_.withdrawRequest();
    platform_.withdrawWarning();
    form_.setDisabled({menuCancelCaption}, true);
    form_.stop(countdownTimer);
    form_.stop(targetTimer);

    for (const BoxDefault& d : kBoxDefaults) form_.setChecked(d.box, d.checked);

    for (ControlName field : kTimeFields) {
        form_.setText(field, std::string(fieldZero));
        form_.setInvalid(field, false);
    }
    form_.setText(noticeLabel, std::string(idleNotice));

    form_.setDisabled({hoursField, minutesField, secondsField, countdownModeBox, timedModeBox, executeButton}, false);
}

}  // namespace vintaro
