#include "core/form.h"

#include "core/version.h"

#include <stdexcept>
#include <utility>

namespace vintaro {
namespace {

std::vector<Control> initialControls() {
    auto window = Control{std::string(MainWindow), Kind::Window, {}};
    window.text = std::string(kWindowTitle);

    auto label = [](ControlName n, std::optional<std::string> text) {
        Control c{std::string(n), Kind::Label, {}};
        c.text = std::move(text);
        return c;
    };
    auto checkbox = [](ControlName n, bool checked) {
        Control c{std::string(n), Kind::Checkbox, {}};
        c.checked = checked;
        return c;
    };
    auto field = [](ControlName n) {
        Control c{std::string(n), Kind::EditBox, {}};
        c.text = std::string(fieldZero);
        return c;
    };
    auto hidden = [](ControlName n) {
        Control c{std::string(n), Kind::EditBox, {}};
        c.text = "";
        return c;
    };
    auto button = [](ControlName n) { return Control{std::string(n), Kind::ImageButton, {}}; };
    auto disabledItem = [](ControlName n) {
        Control c{std::string(n), Kind::MenuItem, {}};
        c.disabled = true;
        return c;
    };
    auto timer = [](ControlName n, int interval) {
        Control c{std::string(n), Kind::Timer, {}};
        c.interval = interval;
        return c;
    };

    return {
        window,
        label(透明标签_系统时间, ""),
        label(透明标签_提示关机, std::string(idleNotice)),
        checkbox(选择框_定时关机, true),
        checkbox(选择框_倒时关机, false),
        checkbox(选择框_正点报时, true),
        checkbox(选择框_半点报时, true),
        field(编辑框_小时),
        field(编辑框_分钟),
        field(编辑框_秒钟),
        hidden(编辑框_辅助1),
        hidden(编辑框_辅助2),
        hidden(编辑框_辅助3),
        button(图形按钮_执行),
        button(图形按钮_撤销),
        button(图形按钮1),
        button(图形按钮2),
        timer(时钟_系统时间, kTimerPeriodMs),
        timer(时钟_正点报时, kTimerPeriodMs),
        timer(时钟_半点报时, kTimerPeriodMs),
        timer(时钟_F, 0),
        timer(时钟_Z, 0),
        Control{std::string(托盘菜单), Kind::Menu, {}},
        disabledItem(menuCancelCaption),
    };
}

}  // namespace

Form::Form() : controls_(initialControls()) {
    for (std::size_t i = 0; i < controls_.size(); ++i) index_.emplace(controls_[i].name, i);
}

bool Form::has(ControlName name) const { return index_.find(name) != index_.end(); }

const Control& Form::control(ControlName name) const {
    auto it = index_.find(name);
    if (it == index_.end()) throw std::out_of_range("no control named " + std::string(name));
    return controls_[it->second];
}

Control& Form::at(ControlName name) { return const_cast<Control&>(std::as_const(*this).control(name)); }

std::string Form::text(ControlName name) const { return control(name).text.value_or(""); }

void Form::setText(ControlName name, std::string value) {
    Control& c = at(name);
    if (c.text == value) return;
    c.text = std::move(value);
    changed(c, Prop::text);
}

std::string propertyText(const Control& c, Prop prop) {
    switch (prop) {
        case Prop::text:
            return c.text.value_or("");
        case Prop::checked:
            return c.checked ? "1" : "0";
        case Prop::disabled:
            return c.disabled ? "1" : "0";
        case Prop::interval:
            return std::to_string(c.interval);
        case Prop::windowState:
            return std::to_string(static_cast<int>(c.windowState));
        case Prop::invalid:
            return c.invalid ? "1" : "0";
    }
    return {};
}

void Form::setChecked(ControlName name, bool checked) {
    Control& c = at(name);
    if (c.checked == checked) return;
    c.checked = checked;
    changed(c, Prop::checked);
}

void Form::setDisabled(std::initializer_list<ControlName> names, bool disabled) {
    for (ControlName n : names) {
        Control& c = at(n);
        if (c.disabled == disabled) continue;
        c.disabled = disabled;
        changed(c, Prop::disabled);
    }
}

void Form::setInvalid(ControlName field, bool invalid) {
    Control& c = at(field);
    if (c.invalid == invalid) return;
    c.invalid = invalid;
    changed(c, Prop::invalid);
}

void Form::start(ControlName timer) {
    Control& c = at(timer);
    c.interval = kTimerPeriodMs;
    changed(c, Prop::interval);
}

void Form::stop(ControlName timer) {
    Control& c = at(timer);
    c.interval = 0;
    changed(c, Prop::interval);
}

void Form::setWindowState(WindowState state) {
    Control& c = at(MainWindow);
    c.windowState = state;
    changed(c, Prop::windowState);
}

}  // namespace vintaro
