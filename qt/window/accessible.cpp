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

    // Actions: the adjuster's two arrows, which are no objects of their own.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (field()->isEnabled()) names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& action) override {
        if (action == increaseAction() && field()->isEnabled()) return field()->step(1);
        if (action == decreaseAction() && field()->isEnabled()) return field()->step(-1);
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == increaseAction()) return {QKeySequence(Qt::Key_Up).toString()};
        if (action == decreaseAction()) return {QKeySequence(Qt::Key_Down).toString()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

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

// The notice: a status the window keeps, read as the whole sentence it shows.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeLabel* notice) : QAccessibleWidget(notice, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        const auto* notice = static_cast<NoticeLabel*>(widget());
        if (t == QAccessible::Name && notice->sentence) return notice->sentence();
        if (t == QAccessible::Name || t == QAccessible::Value) return notice->text();
        return QAccessibleWidget::text(t);
    }
};

// The window is a frame whose children are its controls and labels; the adjusters beside the time fields
// are left out (their arrows are the spin buttons' own actions), as are the pop-up windows it owns.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !dynamic_cast<FieldAdjuster*>(w)) children.append(w);
        return children;
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* field = dynamic_cast<TimeField*>(object)) return new TimeFieldAccessible(field);
    if (auto* notice = dynamic_cast<NoticeLabel*>(object)) return new NoticeAccessible(notice);
    if (auto* window = qobject_cast<MainWindowWidget*>(object)) return new WindowAccessible(window);
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    (void)installed;
}

}  // namespace vintaro
