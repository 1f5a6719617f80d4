// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The form model: MainWindow and its named controls with their properties. All of the program's state
// that the user can see lives here; the toolkit side only mirrors it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls.h"

namespace vintaro {

enum class Kind { Window, Label, Checkbox, EditBox, ImageButton, Timer, Menu, MenuItem };

// The properties the logic reads and writes. Each change is reported with the property that changed.
enum class Prop { text, checked, disabled, interval, windowState, invalid };

// The names the change trace prints ("<property> <control> <value>"), indexed by Prop.
inline constexpr std::string_view kPropNames[] = {"text", "checked", "disabled", "interval", "windowState", "invalid"};
inline constexpr std::string_view propName(Prop p) { return kPropNames[static_cast<int>(p)]; }

// Window states keep the numbers the window definition gives them; the trace prints the numbers.
enum class WindowState { normal = 1 /* normal size, centred on screen */, minimized = 2 };

inline constexpr int kTimerPeriodMs = 1000;

struct Control {
    std::string name;
    Kind kind;
    std::optional<std::string> text;  // missing until first set
    bool checked = false;
    bool disabled = false;
    int interval = 0;  // a timer's period in ms; 0 is stopped
    WindowState windowState = WindowState::normal;
    bool invalid = false;  // a field whose text is not a number, marked when execute refused it
};

// A property's value as the trace prints it: the text, or the number (yes/no as 1/0).
std::string propertyText(const Control& control, Prop prop);

class Form {
public:
    // Every control in its initial state.
    Form();

    bool has(ControlName name) const;
    const Control& control(ControlName name) const;
    const std::vector<Control>& controls() const { return controls_; }

    // A missing text reads as the empty text.
    std::string text(ControlName name) const;
    void setText(ControlName name, std::string value);

    bool checked(ControlName name) const { return control(name).checked; }
    void setChecked(ControlName name, bool checked);

    bool disabled(ControlName name) const { return control(name).disabled; }
    void setDisabled(std::initializer_list<ControlName> names, bool disabled);

    bool invalid(ControlName field) const { return control(field).invalid; }
    void setInvalid(ControlName field, bool invalid);

    // (Re)starts a timer at one tick a second; a restart is a request the timer grid must see even when
    // the timer already runs.
    void start(ControlName timer);
    void stop(ControlName timer);
    bool running(ControlName timer) const { return control(timer).interval > 0; }

    WindowState windowState() const { return control(MainWindow).windowState; }
    // Acts even when the state is unchanged: restoring an already-normal window re-centres it.
    void setWindowState(WindowState state);

    // Told after every property write that changed something (and every timer start and window state).
    std::function<void(const Control&, Prop)> onChange;

private:
    Control& at(ControlName name);
    void changed(const Control& c, Prop prop) {
        if (onChange) onChange(c, prop);
    }
    std::vector<Control> controls_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

// The timers in the order their ticks are delivered within one second.
inline constexpr ControlName kTimerOrder[] = {clockTimer, hourlyChimeTimer, halfHourChimeTimer, countdownTimer, targetTimer};

}  // namespace vintaro
