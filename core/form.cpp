// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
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
    auto checkbox = [](const BoxDefault& d) {
        Control c{std::string(d.box), Kind::Checkbox, {}};
        c.checked = d.checked;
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
        label(clockLabel, ""),
        label(noticeLabel, std::string(idleNotice)),
        checkbox(kBoxDefaults[0]),
        checkbox(kBoxDefaults[1]),
        checkbox(kBoxDefaults[2]),
        checkbox(kBoxDefaults[3]),
        field(hoursField),
        field(minutesField),
        field(secondsField),
        hidden(workHoursField),
        hidden(workMinutesField),
        hidden(workSecondsField),
        button(executeButton),
        button(cancelButton),
        button(closeButton),
        button(minimizeButton),
        timer(clockTimer, kTimerPeriodMs),
        timer(hourlyChimeTimer, kTimerPeriodMs),
        timer(halfHourChimeTimer, kTimerPeriodMs),
        timer(countdownTimer, 0),
        timer(targetTimer, 0),
        Control{std::string(trayMenu), Kind::Menu, {}},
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
