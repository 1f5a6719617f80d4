#pragma once
// The form model: MainWindow and its named controls with their properties. All of the program's state
// that the user can see lives here; the toolkit side only mirrors it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/controls.h"

namespace vintaro {

enum class Kind { Window, Label, Checkbox, EditBox, ImageButton, Timer, Menu };

enum class Prop { text, checked, disabled, interval, windowState, visible };

inline constexpr int kTimerPeriodMs = 1000;
inline constexpr int kWindowNormal = 1;  // normal size, centred on screen
inline constexpr int kWindowMinimized = 2;

struct Control {
    std::string name;
    Kind kind;
    std::optional<std::string> text;  // missing until first set
    int checked = 0;
    int disabled = 0;
    int interval = 0;
    int windowState = 0;
    int visible = 1;
};

// The value of an integer property (every property but text).
int integerProperty(const Control& control, Prop prop);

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

    int get(ControlName name, Prop prop) const;
    void set(ControlName name, Prop prop, int value);

    bool checked(ControlName name) const { return get(name, Prop::checked) == 1; }
    void setDisabled(std::initializer_list<ControlName> names, int value);

    // Told after every property write that changed something.
    std::function<void(const Control&, Prop)> onChange;

private:
    Control& at(ControlName name);
    std::vector<Control> controls_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

// The timers in the order their ticks are delivered within one second.
std::vector<ControlName> timerOrder();

}  // namespace vintaro
