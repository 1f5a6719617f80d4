#include "core/text.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

constexpr ControlName kTimeFields[] = {编辑框_小时, 编辑框_分钟, 编辑框_秒钟};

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

void onTimedModeClick(Form& form) { form.setChecked(选择框_倒时关机, false); }

void onCountdownModeClick(Form& form) { form.setChecked(选择框_定时关机, false); }

void onExecuteClick(Form& form, Platform& platform, CountdownState& cd, RunState& run) {
    if (!form.checked(选择框_定时关机) && !form.checked(选择框_倒时关机)) return;
    if (!fieldsReadable(form)) return;
    run = {};
    run.active = true;
    form.setDisabled({menuCancelCaption}, false);
    if (form.checked(选择框_定时关机)) {
        form.setDisabled({选择框_定时关机, 选择框_倒时关机, 编辑框_小时, 编辑框_分钟, 编辑框_秒钟, 图形按钮_执行}, true);
        targetTick(form, platform, run);
        return;
    }
    const bool allZero = form.text(编辑框_小时) == fieldZero && form.text(编辑框_分钟) == fieldZero &&
                         form.text(编辑框_秒钟) == fieldZero;
    if (allZero) {
        // Nothing entered: the default run of 10 hours 30 minutes, locked like a timed run.
        form.setText(编辑框_小时, "10");
        form.setText(编辑框_分钟, "30");
        form.setDisabled({选择框_倒时关机, 选择框_定时关机, 编辑框_小时, 编辑框_分钟, 编辑框_秒钟, 图形按钮_执行}, true);
    } else {
        // An entered duration leaves execute enabled, so the run can be restarted from the fields.
        form.setDisabled({选择框_定时关机, 编辑框_小时, 编辑框_分钟, 编辑框_秒钟}, true);
    }
    startCountdown(form, cd);
}

void onCancelClick(Form& form, Platform& platform, RunState& run) {
    run = {};
    platform.withdrawWarning();
    form.setDisabled({menuCancelCaption}, true);
    form.stop(时钟_F);
    form.stop(时钟_Z);

    form.setChecked(选择框_定时关机, true);
    form.setChecked(选择框_倒时关机, false);
    form.setChecked(选择框_正点报时, true);
    form.setChecked(选择框_半点报时, true);

    for (ControlName field : kTimeFields) {
        form.setText(field, std::string(fieldZero));
        form.setInvalid(field, false);
    }
    form.setText(透明标签_提示关机, std::string(idleNotice));

    form.setDisabled({编辑框_小时, 编辑框_分钟, 编辑框_秒钟, 选择框_倒时关机, 选择框_定时关机, 图形按钮_执行}, false);
}

}  // namespace vintaro
