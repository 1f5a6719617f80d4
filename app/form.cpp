/*
 * Holds the window's controls as plain data and tells a listener when they change. The constructor
 * builds a fixed list of controls and an index from name to position, and every lookup goes
 * through that index. Writes go through setText for texts and set for the integer properties; both
 * store the value first and then call onChange, so the listener already reads the new state.
 */
#include "app/form.h"

#include <stdexcept>
#include <utility>

namespace vintaro {
namespace {

// The start values are put straight into the Control objects, so onChange is not called for them;
// a listener learns the initial state from controls().
std::vector<Control> initialControls() {
    auto window = Control{std::string(MainWindow), Kind::Window, {}};
    window.windowState = kWindowNormal;
    window.text = "Kestu VintaroKV1.4";

    auto label = [](ControlName n, std::optional<std::string> text) {
        Control c{std::string(n), Kind::Label, {}};
        c.text = std::move(text);
        return c;
    };
    auto checkbox = [](ControlName n, int checked) {
        Control c{std::string(n), Kind::Checkbox, {}};
        c.checked = checked;
        return c;
    };
    auto field = [](ControlName n) {
        Control c{std::string(n), Kind::EditBox, {}};
        c.text = std::string(fieldZero);
        return c;
    };
    // The text starts as empty rather than missing, so writing an empty text to such a field later
    // counts as no change.
    auto hidden = [](ControlName n) {
        Control c{std::string(n), Kind::EditBox, {}};
        c.text = "";
        c.visible = 0;
        return c;
    };
    auto button = [](ControlName n) { return Control{std::string(n), Kind::ImageButton, {}}; };
    auto timer = [](ControlName n, int interval) {
        Control c{std::string(n), Kind::Timer, {}};
        c.interval = interval;
        return c;
    };

    return {
        window,
        label(透明标签_系统时间, ""),
        label(透明标签_提示关机, std::string(idleNotice)),
        checkbox(选择框_定时关机, 1),
        checkbox(选择框_倒时关机, 0),
        checkbox(选择框_正点报时, 1),
        checkbox(选择框_半点报时, 1),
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
    };
}

}  // namespace

// This list stands apart from initialControls: a timer added there needs an entry here too to have
// a place in the tick order.
std::vector<ControlName> timerOrder() { return {时钟_系统时间, 时钟_正点报时, 时钟_半点报时, 时钟_F, 时钟_Z}; }

Form::Form() : controls_(initialControls()) {
    // Positions are stored, which hold good because the list never grows or is reordered after
    // this.
    for (std::size_t i = 0; i < controls_.size(); ++i) index_.emplace(controls_[i].name, i);
}

bool Form::has(ControlName name) const { return index_.find(name) != index_.end(); }

const Control& Form::control(ControlName name) const {
    auto it = index_.find(name);
    // An unknown name throws instead of returning a blank control; callers unsure of a name ask
    // has first.
    if (it == index_.end()) throw std::out_of_range("no control named " + std::string(name));
    return controls_[it->second];
}

// Casting const away is sound here because the form itself is not const in this method; the lookup
// and its exception stay in one place.
Control& Form::at(ControlName name) { return const_cast<Control&>(std::as_const(*this).control(name)); }

std::string Form::text(ControlName name) const { return control(name).text.value_or(""); }

void Form::setText(ControlName name, std::string value) {
    Control& c = at(name);
    // A missing text equals no string, not even the empty one, so the first write of "" to a
    // button is still stored and told, and the second is not.
    if (c.text == value) return;
    c.text = std::move(value);
    if (onChange) onChange(c, Prop::text);
}

namespace {

// Where an integer property lives in a control.
int Control::*slotOf(Prop prop) {
    switch (prop) {
        case Prop::checked:
            return &Control::checked;
        case Prop::disabled:
            return &Control::disabled;
        case Prop::interval:
            return &Control::interval;
        case Prop::windowState:
            return &Control::windowState;
        case Prop::visible:
            return &Control::visible;
        case Prop::text:
            break;
    }
    // Reached for text, which is a string and has no int slot, so get and set throw for it before
    // anything is written.
    throw std::invalid_argument("text is not an integer property");
}

}  // namespace

int integerProperty(const Control& control, Prop prop) { return control.*slotOf(prop); }

int Form::get(ControlName name, Prop prop) const { return integerProperty(control(name), prop); }

void Form::set(ControlName name, Prop prop, int value) {
    Control& c = at(name);
    int* slot = &(c.*slotOf(prop));
    // Writing a window state or a timer interval acts even when the value is unchanged: restoring an
    // already-normal window re-centres it, and re-arming a timer is a request the grid must see.
    const bool always = prop == Prop::windowState || prop == Prop::interval;
    // Writing checked 1 over 1 returns here, while writing interval 0 over 0 goes on and reaches
    // onChange.
    if (*slot == value && !always) return;
    *slot = value;
    if (onChange) onChange(c, prop);
}

void Form::setDisabled(std::initializer_list<ControlName> names, int value) {
    // Each control is written and told on its own, so a listener called for the first name still
    // sees the later ones as they were.
    for (ControlName n : names) set(n, Prop::disabled, value);
}

}  // namespace vintaro
