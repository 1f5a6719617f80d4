#include "shutdown/shutdown.h"

namespace vintaro {

void onTimedModeClick(Form& form) { form.setChecked(选择框_倒时关机, false); }

void onCountdownModeClick(Form& form) { form.setChecked(选择框_定时关机, false); }

void onExecuteClick(Form& form, Platform& platform, CountdownState& cd) {
    if (form.checked(选择框_定时关机)) {
        form.setDisabled({选择框_定时关机, 选择框_倒时关机, 编辑框_小时, 编辑框_分钟, 编辑框_秒钟, 图形按钮_执行}, true);
        targetTick(form, platform);
        return;
    }
    if (!form.checked(选择框_倒时关机)) return;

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

void onCancelClick(Form& form) {
    form.stop(时钟_F);
    form.stop(时钟_Z);

    form.setChecked(选择框_定时关机, true);
    form.setChecked(选择框_倒时关机, false);
    form.setChecked(选择框_正点报时, true);
    form.setChecked(选择框_半点报时, true);

    for (ControlName field : {编辑框_小时, 编辑框_分钟, 编辑框_秒钟}) form.setText(field, std::string(fieldZero));
    form.setText(透明标签_提示关机, std::string(idleNotice));

    form.setDisabled({编辑框_小时, 编辑框_分钟, 编辑框_秒钟, 选择框_倒时关机, 选择框_定时关机, 图形按钮_执行}, false);
}

}  // namespace vintaro
