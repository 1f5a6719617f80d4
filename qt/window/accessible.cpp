// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/window/accessible.h"

#include <QAccessibleWidget>

#include "qt/window/main_window.h"
#include "qt/window/widgets.h"

namespace vintaro {
namespace {

// A time field is a spin button (the arrow keys and the adjuster step it through its range) that can
// also be typed into: value, text and editable-text interfaces, so a screen reader speaks the value,
// follows the caret and can change it. Every change made through it reaches the program as a step does.
class TimeFieldAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TimeFieldAccessible(TimeField* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::ValueInterface:
                return static_cast<QAccessibleValueInterface*>(this);
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            default:
                return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    // Value: the number in the field, within the field's range, one at a time.
    QVariant currentValue() const override { return field()->text().toInt(); }
    void setCurrentValue(const QVariant& value) override { field()->step(value.toInt() - field()->text().toInt()); }
    QVariant maximumValue() const override { return field()->maximum(); }
    QVariant minimumValue() const override { return field()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // Text: the field's characters, caret and selection.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) *start = field()->selectionStart(), *end = field()->selectionEnd();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editable text: an edit replaces the field's text and is told to the program.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        QString edited = field()->text();
        edited.replace(start, end - start, text);
        field()->edit(edited);
    }

private:
    TimeField* field() const { return static_cast<TimeField*>(widget()); }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* field = dynamic_cast<TimeField*>(object)) return new TimeFieldAccessible(field);
    if (auto* window = qobject_cast<MainWindowWidget*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    (void)installed;
}

}  // namespace vintaro
