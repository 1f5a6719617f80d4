// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The window for people who do not use it as its artwork assumes: names for assistive technology, the
// keyboard, a desktop with a dark theme, and the interface in English and Traditional Chinese.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QToolTip>
#include <QTranslator>
#include <map>
#include <set>

#include "core/version.h"
#include "qt/common/texts.h"
#include "qt/common/translation.h"
#include "qt/window/widgets.h"
#include "translated.h"
#include "window_fixture.h"

namespace vintaro {
namespace {

QString accessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// Every object below the window in the accessibility tree, depth first.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& into) {
    for (int i = 0; i < node->childCount(); ++i) {
        into.push_back(node->child(i));
        collect(node->child(i), into);
    }
}

// The chooser of actions is named by its entry, which says the action (Qt's drop-downs on Linux are).
TEST_F(Window, EveryFocusableControlIsNamedFromItsCaption) {
    const std::map<ControlName, QString> names{
        {timedModeBox, "定时关机"}, {countdownModeBox, "倒时关机"}, {hourlyChimeBox, "正点报时"},
        {halfHourChimeBox, "半点报时"}, {executeButton, "执行操作"},   {cancelButton, "选择撤销"},
        {minimizeButton, "最小化"},         {closeButton, "关闭"},           {hoursField, "小时"},
        {minutesField, "分钟"},         {secondsField, "秒"},            {actionChoice, "秒关机!"},
        {noticeLabel, "系统将在 ( xxxxx ) 秒后关机！"},
    };
    int focusable = 0;
    // The window's own controls (a drop-down's list is a window of its own).
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        ++focusable;
        const auto name = names.find(w->objectName().toStdString());
        ASSERT_NE(name, names.end()) << "unexpected focusable control " << w->objectName().toStdString();
        EXPECT_EQ(accessibleName(w), name->second);
    }
    EXPECT_EQ(focusable, static_cast<int>(names.size()));
}

// The tree holds the controls, the clock and the notice; no picture, no fill, no hidden field, and the
// adjusters' arrows are the spin buttons' actions, not objects of their own.
TEST_F(Window, AccessibilityTreeHoldsOnlyWhatCanBeReadOrUsed) {
    std::vector<QAccessibleInterface*> tree;
    collect(QAccessible::queryAccessibleInterface(&window), tree);
    std::multiset<QAccessible::Role> roles;
    for (QAccessibleInterface* node : tree) roles.insert(node->role());
    EXPECT_EQ(roles.count(QAccessible::CheckBox), 4u);
    EXPECT_EQ(roles.count(QAccessible::Button), 4u);
    EXPECT_EQ(roles.count(QAccessible::SpinBox), 3u) << "the hidden working fields are not there";
    EXPECT_EQ(roles.count(QAccessible::EditableText), 0u);
    EXPECT_EQ(roles.count(QAccessible::StaticText), 2u) << "title and clock";
    EXPECT_EQ(roles.count(QAccessible::StatusBar), 1u) << "the notice";
    EXPECT_EQ(roles.count(QAccessible::Graphic), 0u);
    EXPECT_EQ(roles.count(QAccessible::Client), 0u) << "no unnamed filler: the adjusters are left out";
    for (QAccessibleInterface* node : tree) {
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << "role " << node->role();
        EXPECT_EQ(node->parent()->child(node->parent()->indexOfChild(node)), node) << "found where it is counted";
    }
    EXPECT_EQ(accessibleName(window.widget(clockLabel)), qs(app.form().text(clockLabel)));
    EXPECT_EQ(accessibleName(window.widget(noticeLabel)), QStringLiteral("系统将在 ( xxxxx ) 秒后关机！"));
}

// The adjuster's arrows are there as the spin buttons' increase and decrease actions.
TEST_F(Window, TheAdjustersArrowsAreTheSpinButtonsActions) {
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(window.widget(minutesField))->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(app.form().text(minutesField), "02");
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(app.form().text(minutesField), "01");
    window.widget(minutesField)->setEnabled(false);  // as while a run is active
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(app.form().text(minutesField), "01");
}

// A screen reader announces the window as a frame and the time fields as spin buttons: each has its
// range and step, and a value set or text edited through it reaches the form as a step or typing does.
TEST_F(Window, TimeFieldsAreSpinButtonsInAFrame) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
    struct Case {
        ControlName field;
        int max;
    };
    for (const Case& c : {Case{hoursField, 23}, Case{minutesField, 59}, Case{secondsField, 59}}) {
        SCOPED_TRACE(c.field);
        QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(window.widget(c.field));
        QAccessibleValueInterface* value = spin->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(spin->state().editable);
        EXPECT_EQ(value->minimumValue().toInt(), 0);
        EXPECT_EQ(value->maximumValue().toInt(), c.max);
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);
        value->setCurrentValue(7);
        EXPECT_EQ(app.form().text(c.field), "07");
        EXPECT_EQ(spin->text(QAccessible::Value), "07");
        value->setCurrentValue(c.max + 5);
        EXPECT_EQ(app.form().text(c.field), std::to_string(c.max)) << "held in range, as the arrow keys hold it";
        QAccessibleEditableTextInterface* edit = spin->editableTextInterface();
        ASSERT_NE(edit, nullptr);
        edit->replaceText(0, spin->textInterface()->characterCount(), QStringLiteral("3"));
        EXPECT_EQ(app.form().text(c.field), "3");
        EXPECT_EQ(value->currentValue().toInt(), 3);
    }
}

// The notice's tooltip is asked for as it is about to show: no tip while there is nothing to say, then
// whatever the program has to say at that moment.
TEST_F(Window, NoticeTipIsAskedForEachTimeItShows) {
    QWidget* notice = window.widget(noticeLabel);
    QString said;
    window.noticeTip = [&said] { return said; };
    const auto hover = [notice] {
        QHelpEvent help(QEvent::ToolTip, notice->rect().center(), notice->mapToGlobal(notice->rect().center()));
        QApplication::sendEvent(notice, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    for (const QString& tip : {QString(), QStringLiteral("no tray"), QStringLiteral("still none")}) {
        said = tip;
        EXPECT_EQ(hover(), tip);
    }
}

// What a screen reader's user does goes where a click goes: Toggle on a box, Press on a button.
TEST_F(Window, AssistiveActionsReachTheForm) {
    const auto act = [this](ControlName control, const QString& action) {
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(window.widget(control))->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(action)) << actions->actionNames().join(u',').toStdString();
        actions->doAction(action);
    };
    act(countdownModeBox, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(app.form().checked(countdownModeBox));
    EXPECT_FALSE(app.form().checked(timedModeBox)) << "the modes exclude each other";
    act(hourlyChimeBox, QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(app.form().checked(hourlyChimeBox));
    act(executeButton, QAccessibleActionInterface::pressAction());  // clicks a moment later, from the event loop
    EXPECT_TRUE(QTest::qWaitFor([this] { return app.form().disabled(executeButton); }, 5000)) << "a run started";
    EXPECT_FALSE(app.form().disabled(menuCancelCaption));
}

// The window as a keyboard user meets it: where the focus starts, where Tab takes it, and what
// Enter, Esc and Space do, all seen in the form.
struct Keyboard : Window {
    Keyboard() {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    std::string focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
    }
    void press(ControlName control, Qt::Key key) {
        window.widget(control)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.widget(control), key);
    }
};

TEST_F(Keyboard, FocusStartsOnTheHourFieldAndTabFollowsTheRows) {
    EXPECT_EQ(focused(), hoursField);
    const std::vector<ControlName> chain{timedModeBox,  countdownModeBox, hoursField,     minutesField,
                                         secondsField,  actionChoice,     hourlyChimeBox, halfHourChimeBox,
                                         executeButton, cancelButton,     noticeLabel,    minimizeButton,
                                         closeButton};
    window.widget(chain.front())->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), chain[i % chain.size()]) << "after " << chain[i - 1];
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), chain.back());
}

TEST_F(Keyboard, EnterInAFieldExecutesAndSpacePressesWhatHasTheFocus) {
    struct Case {
        const char* what;
        ControlName mode;  // the one mode ticked, or none
        ControlName at;
        Qt::Key key;
        bool runs;
    };
    const Case cases[] = {
        {"Return in the hour field", countdownModeBox, hoursField, Qt::Key_Return, true},
        {"keypad Enter in the seconds field", timedModeBox, secondsField, Qt::Key_Enter, true},
        {"Return with no mode ticked", {}, minutesField, Qt::Key_Return, false},
        {"Space on the execute button", countdownModeBox, executeButton, Qt::Key_Space, true},
        {"Return on the execute button", countdownModeBox, executeButton, Qt::Key_Return, true},
        {"Space on the cancel button", countdownModeBox, cancelButton, Qt::Key_Space, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.dispatch(cancelButton, Event::Click);
        for (ControlName mode : {timedModeBox, countdownModeBox}) app.formForTest().setChecked(mode, mode == c.mode);
        press(c.at, c.key);
        sim.advance(1000);  // the count shows from the first tick
        EXPECT_EQ(app.form().disabled(executeButton), c.runs);
        EXPECT_EQ(app.form().text(noticeLabel) != idleNotice, c.runs) << app.form().text(noticeLabel);
    }
    app.dispatch(cancelButton, Event::Click);
    press(hourlyChimeBox, Qt::Key_Space);
    EXPECT_FALSE(app.form().checked(hourlyChimeBox));
    press(hourlyChimeBox, Qt::Key_Space);
    EXPECT_TRUE(app.form().checked(hourlyChimeBox));
}

// The notice's widget keeps, as its own accessible name, the sentence it last told assistive technology
// (the events themselves are checked over AT-SPI, end to end); its interface reads the sentence as it stands.
struct Notice : Keyboard {
    QString told() {
        QCoreApplication::processEvents();  // an announcement waits for the event loop
        return window.widget(noticeLabel)->accessibleName();
    }
    QString read() const { return accessibleName(window.widget(noticeLabel)); }
    void second() {
        sim.advance(1000);
        QCoreApplication::processEvents();
    }
};

// The notice is told as its whole sentence when a run starts or ends, when the action changes and when
// asked (at the warnings); the count going down is not told, but read as it stands.
TEST_F(Notice, IsToldAtChangesNotEverySecond) {
    app.formForTest().setChecked(timedModeBox, false);
    app.formForTest().setChecked(countdownModeBox, true);
    app.typed(secondsField, "30");
    app.dispatch(executeButton, Event::Click);
    second();
    EXPECT_EQ(told(), "系统将在 ( 30 ) 秒后关机！") << "the run started";
    for (int i = 0; i < 3; ++i) second();
    EXPECT_EQ(told(), "系统将在 ( 30 ) 秒后关机！") << "the count went down quietly";
    EXPECT_EQ(read(), "系统将在 ( 27 ) 秒后关机！") << "read as it stands";
    window.announceNotice();
    EXPECT_EQ(told(), "系统将在 ( 27 ) 秒后关机！") << "a warning";
    window.showAction(Action::reboot);
    EXPECT_EQ(told(), "系统将在 ( 27 ) 秒后重启！") << "another action";
    second();
    app.dispatch(cancelButton, Event::Click);
    second();
    EXPECT_EQ(told(), "系统将在 ( xxxxx ) 秒后重启！") << "cancelled";
}

// Taking the focus, the notice tells the sentence of this second; the frame shows the focus.
TEST_F(Notice, IsToldOnFocus) {
    app.formForTest().setChecked(timedModeBox, false);
    app.formForTest().setChecked(countdownModeBox, true);
    app.typed(secondsField, "30");
    app.dispatch(executeButton, Event::Click);
    for (int i = 0; i < 5; ++i) second();
    window.widget(cancelButton)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focused(), noticeLabel);
    EXPECT_EQ(window.widget(noticeLabel)->accessibleName(), "系统将在 ( 26 ) 秒后关机！");
}

// Opened, the list of actions is named by what it chooses and stands on the current entry.
TEST_F(Window, TheListOfActionsIsNamed) {
    auto* choice = qobject_cast<QComboBox*>(window.widget(actionChoice));
    choice->setCurrentIndex(static_cast<int>(Action::suspend));
    choice->showPopup();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(choice->view());
    EXPECT_EQ(list->text(QAccessible::Name), "到时执行");
    EXPECT_EQ(list->child(choice->view()->currentIndex().row())->text(QAccessible::Name), "睡眠");
    choice->hidePopup();
}

TEST_F(Keyboard, EscMinimises) {
    for (ControlName at : {hoursField, countdownModeBox, executeButton}) {
        SCOPED_TRACE(at);
        app.dispatch(MainWindow, Event::Tray, TrayCode::doubleClick);
        press(at, Qt::Key_Escape);
        sim.advance(100);
        EXPECT_EQ(app.form().control(MainWindow).windowState, WindowState::minimized);
    }
}

// Every focusable control shows where the focus is: the window looks different with the focus on it.
TEST_F(Keyboard, EveryFocusableControlShowsAFocusFrame) {
    for (ControlName name : ui::kTabOrder) {
        SCOPED_TRACE(name);
        QWidget* w = window.widget(name);
        w->clearFocus();
        const QImage without = window.grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        EXPECT_NE(window.grab().toImage(), without);
    }
}

TEST_F(Window, ClickingACheckboxCaptionClicksTheBox) {
    for (const MainWindowWidget::Caption& caption : window.captions()) {
        const QPoint centre = toQRect(caption.item->rect).center();
        std::map<std::string, bool> before;
        for (ControlName box : {timedModeBox, countdownModeBox, hourlyChimeBox, halfHourChimeBox})
            before[std::string(box)] = app.form().checked(box);
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
        for (auto& [box, was] : before) {
            SCOPED_TRACE(std::string(caption.item->name) + " / " + box);
            EXPECT_EQ(app.form().checked(box), box == caption.item->labels ? !was : was);
        }
    }
}

// The theme's palette and style reach nothing in the window: every control looks the same under a dark
// palette and another application style as under the defaults.
TEST(Theme, ADarkPaletteOrAnotherStyleChangesNoControl) {
    const auto looks = [](const QWidget& window) {
        std::map<QString, std::pair<QPalette, QString>> look;
        look[QStringLiteral("window")] = {window.palette(), window.style()->name()};
        for (const QWidget* w : window.findChildren<QWidget*>())
            look[w->objectName()] = {w->palette(), w->style()->name()};
        return look;
    };
    SimPlatform sim{toLocalMs({2024, 5, 1, 12, 0, 0})};
    App app{sim};
    const WindowInput ignore{.clicked = [](ControlName) {}, .typed = [](ControlName, std::string) {}, .shown = {},
                             .windowStateChanged = {}};
    MainWindowWidget plain(app.form(), ignore);
    plain.show();  // its controls are made when it is first shown
    const auto expected = looks(plain);

    const QPalette saved = QApplication::palette();
    QPalette dark(QColor(53, 53, 53), QColor(35, 35, 35));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    // Platform themes (GTK's among them) give some classes palettes of their own as well.
    for (const char* kind : {"QCheckBox", "QAbstractButton", "QLineEdit", "QLabel"}) QApplication::setPalette(dark, kind);
    QApplication::setStyle(QStringLiteral("Windows"));
    MainWindowWidget themed(app.form(), ignore);
    themed.show();
    const auto afterwards = looks(themed), existing = looks(plain);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(saved);

    ASSERT_GT(expected.size(), 1u) << "the controls are there";
    ASSERT_EQ(afterwards.size(), expected.size());
    for (const auto& [name, look] : expected) {
        SCOPED_TRACE(name.toStdString());
        for (const auto* seen : {&afterwards, &existing}) {
            EXPECT_TRUE(seen->at(name).first == look.first) << "palette";
            EXPECT_EQ(seen->at(name).second, look.second) << "style";
        }
    }
}

// The caret holds still from the start, blinks from the first key or click and holds still again once
// the user leaves it alone; the desktop's blink comes back with the window's end.
TEST(Caret, BlinksWhileInUseAndHoldsStillAtRest) {
    QApplication::setCursorFlashTime(1000);
    {
        CaretBlink blink(std::chrono::milliseconds(50));
        EXPECT_EQ(QApplication::cursorFlashTime(), 0);
        QLineEdit field;
        field.show();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            if (round == 0) QTest::keyClick(&field, Qt::Key_1);
            if (round == 1) QTest::mouseClick(&field, Qt::LeftButton);
            EXPECT_EQ(QApplication::cursorFlashTime(), 1000);
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::cursorFlashTime() == 0; }, 5000));
        }
    }
    EXPECT_EQ(QApplication::cursorFlashTime(), 1000);
}

// Each caption in each language: translated (English; Traditional Chinese throughout, with none of the
// Simplified forms left) and no wider than the place it is drawn in.
TEST(Captions, EveryCaptionIsTranslatedAndFitsItsPlace) {
    for (Language language : kLanguages) {
        SCOPED_TRACE(nameOf(language));
        const Translated translation(language);
        const QRegularExpression foreign = foreignTo(language);
        for (const ui::Item& item : ui::kLayout) {
            for (std::string_view text : {item.caption, item.spokenName}) {
                if (text.empty()) continue;
                SCOPED_TRACE(std::string(text));
                const QString shown = translated(text);
                if (language == Language::english && text != kProductName) {
                    EXPECT_NE(shown, qs(text)) << "untranslated";
                }
                EXPECT_FALSE(shown.contains(foreign)) << shown.toStdString();
                if (text != item.caption) continue;
                const int room = item.look == ui::Look::ImageButton ? item.rect.w - item.captionLeft - 3 : item.rect.w;
                EXPECT_LE(QFontMetrics(fontOf(item.font)).horizontalAdvance(shown), room) << shown.toStdString();
            }
        }
        for (std::string_view menu : {menuOpenCaption, menuCancelCaption, menuExitCaption}) {
            if (language == Language::english) {
                EXPECT_NE(translated(menu), qs(menu)) << menu;
            }
            EXPECT_FALSE(translated(menu).contains(foreign)) << translated(menu).toStdString();
        }
        // Each action's wording of the captions that name it, and its entry in the chooser beside the
        // chooser's arrow.
        for (Action action : kActions) {
            for (const ui::Item& item : ui::kLayout) {
                const bool chooser = item.look == ui::Look::ActionChoice;
                if (item.caption.empty() && !chooser) continue;
                const QString shown =
                    chooser ? actionText(action, ActionWording::choice) : captionFor(item.caption, action);
                SCOPED_TRACE(shown.toStdString());
                EXPECT_FALSE(shown.contains(foreign));
                const int room = chooser ? item.rect.w - 9 : item.rect.w;
                EXPECT_LE(QFontMetrics(fontOf(item.font)).horizontalAdvance(shown), room);
            }
            for (ActionWording wording : {ActionWording::cancel, ActionWording::name}) {
                const QString text = actionText(action, wording);
                EXPECT_FALSE(text.contains(foreign)) << text.toStdString();
            }
        }
    }
}

TEST(Captions, TheLocaleChoosesTheLanguage) {
    struct Case {
        const char *language, *all, *lang;
        Language expected;
    };
    const Case cases[] = {
        {"", "", "zh_CN.UTF-8", Language::chinese},
        {"", "", "en_US.UTF-8", Language::english},
        {"", "", "C", Language::chinese},
        {"", "", "de_DE.UTF-8", Language::chinese},
        {"", "", "", Language::chinese},
        {"de:en_GB:zh_CN", "", "zh_CN.UTF-8", Language::english},
        {"zh_TW:en", "", "en_US.UTF-8", Language::taiwan},
        {"", "", "zh_TW.UTF-8", Language::taiwan},
        {"", "", "zh_TW.Big5", Language::taiwan},
        {"", "", "zh_HK.UTF-8", Language::hongKong},
        {"", "", "zh_MO.UTF-8", Language::hongKong},
        {"", "", "zh_SG.UTF-8", Language::chinese},
        {"zh_Hant", "", "en_US.UTF-8", Language::taiwan},
        {"zh-Hant-HK", "", "", Language::hongKong},
        {"zh_Hans_HK", "", "zh_HK.UTF-8", Language::chinese},
        {"", "zh_HK.UTF-8@stroke", "zh_CN.UTF-8", Language::hongKong},
        {"de:en:zh_TW", "", "zh_TW.UTF-8", Language::english},
        {"", "en_GB.UTF-8", "zh_CN.UTF-8", Language::english},
        {"fr:zh_CN", "", "", Language::chinese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " | " + c.all + " | " + c.lang);
        qputenv("LANGUAGE", c.language);
        qputenv("LC_ALL", c.all);
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", c.lang);
        EXPECT_EQ(interfaceLanguage(), c.expected);
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LANG"}) qunsetenv(name);
}

}  // namespace
}  // namespace vintaro
