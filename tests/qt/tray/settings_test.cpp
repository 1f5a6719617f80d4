// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The settings dialog and start at login: what each control changes (the program's settings as kept,
// the autostart entry on disk), what the dialog shows when it opens, the keyboard and screen readers,
// English, and how the window reaches it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <map>

#include "qt/system/autostart.h"
#include "qt/system/autostart_xdg.h"
#include "qt/qt_platform.h"
#include "qt/tray/settings_dialog.h"
#include "qt/common/translation.h"
#include "translated.h"
#include "window/window_fixture.h"

namespace vintaro {
namespace {

// XDG_CONFIG_HOME and XDG_DATA_HOME in a temporary folder for as long as it lives: nothing a test
// does reaches the user's own files.
struct XdgHome {
    XdgHome() {
        EXPECT_TRUE(dir.isValid());
        for (const char* name : kNames) {
            saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            qputenv(name, QFile::encodeName(dir.filePath(QString::fromLatin1(name))));
        }
    }
    ~XdgHome() {
        for (const auto& [name, value] : saved) value ? qputenv(name, *value) : qunsetenv(name);
    }
    static constexpr const char* kNames[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    QTemporaryDir dir;
    std::map<const char*, std::optional<QByteArray>> saved;
};

QString entryText() {
    QFile file(autostartEntryPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Dialog : ::testing::Test {
    Dialog() {
        app.start();
        dialog.openVoiceFolder = [this] { ++voiceFolderOpened; };
        dialog.present();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // The dialog's button captioned `text` (check box, radio button or push button).
    QAbstractButton* button(const QString& text) const {
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            if (b->text() == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    bool ticked(const QString& text) const { return button(text)->isChecked(); }

    XdgHome home;
    SimPlatform sim{toLocalMs({2024, 5, 1, 12, 0, 0}) + 500};
    App app{sim};
    SettingsDialog dialog{app, desktopPlaces()};
    int voiceFolderOpened = 0;
};

constexpr Weekdays kMonday = 1, kWednesday = 4, kSunday = 64;

// Each change reaches the program as it is made and is kept: the days a timed run repeats on, and the
// warnings' times, longest first.
TEST_F(Dialog, EveryChangeAppliesAtOnceAndIsKept) {
    struct Case {
        const char* what;
        std::vector<const char*> clicks;
        Weekdays repeat;
        std::vector<int> warnings;
    };
    const Case cases[] = {
        {"every day", {"每天"}, kEveryDay, {300, 60, 10}},
        {"chosen weekdays", {"按星期", "周一", "周三"}, kMonday | kWednesday, {300, 60, 10}},
        {"every day but Sunday", {"每天", "按星期", "周日"}, kEveryDay & ~kSunday, {300, 60, 10}},
        {"back to once", {"按星期", "周一", "仅一次"}, 0, {300, 60, 10}},
        {"a day box of once does nothing", {"仅一次", "周一"}, 0, {300, 60, 10}},
        {"weekdays with none ticked is once", {"按星期"}, 0, {300, 60, 10}},
        {"a warning off", {"5 分钟"}, 0, {60, 10}},
        {"warnings on, in order", {"10 秒", "30 分钟", "15 分钟"}, 0, {1800, 900, 300, 60}},
        {"no warning at all", {"5 分钟", "1 分钟", "10 秒"}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.changeSettings(Settings{});
        dialog.hide();
        dialog.present();
        const Settings before = app.settings();
        sim.keptSettings.clear();
        for (const char* text : c.clicks) button(QString::fromUtf8(text))->click();
        EXPECT_EQ(app.settings().repeat, c.repeat);
        EXPECT_EQ(app.settings().warnings, c.warnings);
        EXPECT_EQ(sim.keptSettings.empty() ? before : sim.keptSettings.back(), app.settings()) << "as kept";
    }
}

// The spoken clock's block: each control applies at once and is kept, the volume reaches the sound, and
// the dialog opens on what is in effect (the quiet hours' times usable only while they are on).
TEST_F(Dialog, TheSpokenClocksControlsApplyAtOnce) {
    auto* from = dialog.findChild<QTimeEdit*>(QStringLiteral("quietFrom"));
    auto* to = dialog.findChild<QTimeEdit*>(QStringLiteral("quietTo"));
    auto* volume = dialog.findChild<QSpinBox*>(QStringLiteral("voiceVolume"));
    ASSERT_TRUE(from && to && volume);
    EXPECT_FALSE(from->isEnabled()) << "quiet hours are off to begin with";
    EXPECT_EQ(from->time(), QTime(23, 0));
    EXPECT_EQ(to->time(), QTime(7, 0));
    button(QStringLiteral("一刻报时"))->click();
    button(QStringLiteral("免打扰时段"))->click();
    EXPECT_TRUE(from->isEnabled());
    from->setTime(QTime(22, 30));
    to->setTime(QTime(6, 45));
    volume->setValue(40);
    const Settings& kept = sim.keptSettings.back();
    EXPECT_TRUE(kept.quarterChime);
    EXPECT_TRUE(kept.quiet);
    EXPECT_EQ(kept.quietHours, (QuietHours{22 * 60 + 30, 6 * 60 + 45}));
    EXPECT_EQ(kept.voiceVolume, 40);
    EXPECT_EQ(kept, app.settings());
    ASSERT_FALSE(sim.voiceVolumes.empty());
    EXPECT_EQ(sim.voiceVolumes.back().second, 40);

    dialog.hide();
    Settings other;
    other.quietHours = {0, 6 * 60};
    other.voiceVolume = 70;
    app.changeSettings(other);
    dialog.present();
    EXPECT_FALSE(ticked(QStringLiteral("一刻报时")));
    EXPECT_FALSE(ticked(QStringLiteral("免打扰时段")));
    EXPECT_FALSE(to->isEnabled());
    EXPECT_EQ(from->time(), QTime(0, 0));
    EXPECT_EQ(to->time(), QTime(6, 0));
    EXPECT_EQ(volume->value(), 70);
    EXPECT_EQ(app.settings(), other) << "showing changes nothing";
}

// Opened, the dialog shows the settings in effect, whatever it showed when it was put away.
TEST_F(Dialog, OpensShowingTheSettingsInEffect) {
    struct Case {
        Weekdays repeat;
        const char* choice;
        std::vector<const char*> daysTicked;
        std::vector<const char*> warningsTicked;
    };
    const Case cases[] = {
        {0, "仅一次", {}, {"5 分钟", "1 分钟", "10 秒"}},
        {kEveryDay, "每天", {"周一", "周二", "周三", "周四", "周五", "周六", "周日"}, {"30 分钟"}},
        {kMonday | kSunday, "按星期", {"周一", "周日"}, {}},
    };
    const char* const allDays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    const char* const allWarnings[] = {"30 分钟", "15 分钟", "5 分钟", "1 分钟", "10 秒"};
    const std::map<std::string, std::vector<int>> warningsOf{
        {"仅一次", {300, 60, 10}}, {"每天", {1800}}, {"按星期", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        button(QStringLiteral("按星期"))->click();  // something else on show before it is put away
        dialog.hide();
        Settings settings;
        settings.repeat = c.repeat;
        settings.warnings = warningsOf.at(c.choice);
        app.changeSettings(settings);
        dialog.present();
        EXPECT_TRUE(ticked(QString::fromUtf8(c.choice)));
        for (const char* day : allDays) {
            SCOPED_TRACE(day);
            EXPECT_EQ(ticked(QString::fromUtf8(day)), std::ranges::count(c.daysTicked, std::string_view(day)) == 1);
            EXPECT_EQ(button(QString::fromUtf8(day))->isEnabled(), std::string_view(c.choice) == "按星期");
        }
        for (const char* warning : allWarnings) {
            SCOPED_TRACE(warning);
            EXPECT_EQ(ticked(QString::fromUtf8(warning)),
                      std::ranges::count(c.warningsTicked, std::string_view(warning)) == 1);
        }
    }
}

// The tray menu's presets on one line, in minutes: taken as soon as the line reads as such, never
// otherwise; put away and opened again, the dialog shows those in effect.
TEST_F(Dialog, ThePresetsLineIsTakenWhenItReadsAsPresets) {
    auto* line = dialog.findChild<QLineEdit*>(QStringLiteral("presets"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), QStringLiteral("15, 30, 60, 90"));
    struct Case {
        const char* typed;
        std::vector<std::int64_t> presets;  // in effect after it
    };
    const Case cases[] = {
        {"45，10 20、20", {600, 1200, 2700}},
        {"", {}},
        {"1, 5999", {60, 5999 * 60}},
        {"0, 15", {60, 5999 * 60}},
        {"6000", {60, 5999 * 60}},
        {"1.5", {60, 5999 * 60}},
        {"-15", {60, 5999 * 60}},
        {"1, 2, 3, 4, 5, 6, 7", {60, 5999 * 60}},
        {"1, 2, 3, 4, 5, 6, 6", {60, 120, 180, 240, 300, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        line->selectAll();
        if (*c.typed)  // typed over it at once, as an input method hands over "，" and "、"
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString::fromUtf8(c.typed), Qt::NoModifier);
        else
            QTest::keyClick(line, Qt::Key_Backspace);
        EXPECT_EQ(app.settings().presets, c.presets) << line->text().toStdString();
        EXPECT_EQ(sim.keptSettings.empty() ? Settings{}.presets : sim.keptSettings.back().presets, app.settings().presets);
    }
    dialog.hide();
    dialog.present();
    EXPECT_EQ(line->text(), QStringLiteral("1, 2, 3, 4, 5, 6"));
}

// Keeping the machine awake is on unless the user turns it off; the box shows the setting in effect.
TEST_F(Dialog, KeepingAwakeIsASettingOnByDefault) {
    QAbstractButton* box = button(QStringLiteral("等待期间保持唤醒"));
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_FALSE(app.settings().keepAwake);
    ASSERT_FALSE(sim.keptSettings.empty());
    EXPECT_FALSE(sim.keptSettings.back().keepAwake);
    EXPECT_EQ(app.settings().repeat, 0) << "nothing else changed";
    dialog.hide();
    app.changeSettings(Settings{});
    dialog.present();
    EXPECT_TRUE(box->isChecked());
}

// The box is the entry: ticking writes it, unticking removes it, and an entry that came or went
// meanwhile shows when the dialog opens.
TEST_F(Dialog, StartAtLoginWritesAndRemovesTheAutostartEntry) {
    QAbstractButton* box = button(QStringLiteral("登录时启动"));
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(startsAtLogin());
    EXPECT_EQ(entryText(), QString::fromUtf8(autostartEntry(QCoreApplication::applicationFilePath())));
    EXPECT_EQ(autostartEntryPath(),
              home.dir.filePath(QStringLiteral("XDG_CONFIG_HOME/autostart/io.github.kestu.Vintaro.desktop")));
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(QFile::exists(autostartEntryPath()));

    box->click();
    dialog.hide();
    QFile::remove(autostartEntryPath());  // by hand
    dialog.present();
    EXPECT_FALSE(box->isChecked());
    dialog.hide();
    EXPECT_EQ(setStartsAtLogin(true), std::nullopt);  // from the tray menu
    dialog.present();
    EXPECT_TRUE(box->isChecked());
}

// Where the entry cannot be written the box stays as the disk has it, and the dialog says why.
TEST_F(Dialog, AnEntryThatCannotBeWrittenLeavesTheBoxUntickedAndSaysWhy) {
    QDir().mkpath(home.dir.filePath(QStringLiteral("XDG_CONFIG_HOME")));
    QFile blocker(QFileInfo(autostartEntryPath()).absolutePath());  // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QAbstractButton* box = button(QStringLiteral("登录时启动"));
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(startsAtLogin());
    const QLabel* why = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().contains(autostartEntryPath())) why = label;
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    EXPECT_EQ(box->accessibleDescription(), why->text());
}

TEST_F(Dialog, TheVoiceFolderButtonOpensTheFolder) {
    button(QStringLiteral("打开语音文件夹"))->click();
    EXPECT_EQ(voiceFolderOpened, 1);
    bool shown = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown |= label->text() == home.dir.filePath(QStringLiteral("XDG_DATA_HOME/io.github.kestu.Vintaro/voice"));
    EXPECT_TRUE(shown) << "the folder's path";
}

// Tab visits every control top to bottom (the day boxes only where they can be ticked), Space ticks
// what has the focus, and Esc puts the dialog away; a screen reader has a name for each.
TEST_F(Dialog, KeyboardAndScreenReaders) {
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->property("text").toString() : QString();
    };
    // The quiet hours' two times join the path once 免打扰时段 is ticked.
    const QStringList chain{"登录时启动", "等待期间保持唤醒", "仅一次", "10m",    "30s",    "10%:5m", "50K:5m",
                            "打开语音文件夹", "一刻报时", "免打扰时段", "100%", "30 分钟", "15 分钟", "5 分钟",
                            "1 分钟",     "10 秒",            "15, 30, 60, 90", "关闭"};
    EXPECT_EQ(focused(), chain.front());
    for (qsizetype i = 1; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), chain[i % chain.size()]) << "after " << chain[i - 1].toStdString();
    }
    // The three choices are one stop: the arrow keys choose among them (on the way, 每天 ticks every
    // day); with 按星期 the days join the path.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(app.settings().repeat, kEveryDay);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(focused(), QStringLiteral("按星期"));
    EXPECT_TRUE(ticked(QStringLiteral("按星期")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("周一"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(app.settings().repeat, kEveryDay & ~kMonday);

    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // A spin box's own text field is part of it, and out of the tree: the spin box speaks for it.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->objectName() == QLatin1String("qt_spinbox_lineedit")) continue;
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

// In English every text of the dialog is English, and in Traditional Chinese Traditional.
TEST(SettingsDialogTranslated, EveryTextIsTranslated) {
    struct Case {
        Language language;
        const char* startAtLogin;
    };
    for (const Case& c : {Case{Language::english, "Start at login"}, Case{Language::taiwan, "登入時啟動"},
                          Case{Language::hongKong, "登入時啟動"}}) {
        SCOPED_TRACE(nameOf(c.language));
        XdgHome home;
        const Translated translation(c.language);
        SimPlatform sim{toLocalMs({2024, 5, 1, 12, 0, 0})};
        App app{sim};
        SettingsDialog dialog(app, desktopPlaces());
        dialog.present();
        QStringList texts{dialog.windowTitle()};
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) texts << b->text() << b->toolTip();
        for (const QLabel* l : dialog.findChildren<QLabel*>()) texts << l->text() << l->toolTip();
        for (const QWidget* w : dialog.findChildren<QWidget*>()) texts << w->property("title").toString();
        EXPECT_GE(texts.size(), 20);
        const QRegularExpression foreign = foreignTo(c.language);
        for (const QString& text : texts) EXPECT_FALSE(text.contains(foreign)) << text.toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.startAtLogin)));
    }
}

// Written as the desktop entry format wants it: each argument quoted where it has a character a shell
// or the format would read otherwise, then the value's own backslash escapes; % doubled anywhere.
TEST(Autostart, ExecValueQuotesWhatTheFormatWouldReadOtherwise) {
    struct Case {
        const char* program;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/bin/vintaro", "/usr/bin/vintaro --minimized"},
        {"/opt/my apps/vintaro", R"("/opt/my apps/vintaro" --minimized)"},
        {"/home/u/新建文件夹/vintaro", "/home/u/新建文件夹/vintaro --minimized"},
        {"/home/u/100%/vintaro", "/home/u/100%%/vintaro --minimized"},
        {"/home/u/it's/vintaro", R"("/home/u/it's/vintaro" --minimized)"},
        {"/home/u/a$b/vintaro", R"("/home/u/a\\$b/vintaro" --minimized)"},
        {"/home/u/a\"b/vintaro", R"("/home/u/a\\"b/vintaro" --minimized)"},
        {"/home/u/a\\b/vintaro", R"("/home/u/a\\\\b/vintaro" --minimized)"},
        {"/home/u/a`b/vintaro", R"("/home/u/a\\`b/vintaro" --minimized)"},
        {"/home/u/(x) 50%/vintaro", R"("/home/u/(x) 50%%/vintaro" --minimized)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(execValue({QString::fromUtf8(c.program), QStringLiteral("--minimized")}), QString::fromUtf8(c.exec));
    }
    const QString entry = QString::fromUtf8(autostartEntry(QStringLiteral("/opt/my apps/vintaro")));
    for (const char* line :
         {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Kestu Vintaro\n", "\nIcon=io.github.kestu.Vintaro\n",
          "\nExec=\"/opt/my apps/vintaro\" --minimized\n", "\nX-GNOME-Autostart-enabled=true\n"})
        EXPECT_TRUE(entry.contains(QString::fromUtf8(line))) << line;
}

// A program whose path launchers mishandle starts at login through a link to it, from a path without
// what they mishandle; the link goes with the entry, or once the program is written from a plain path.
TEST(Autostart, AProgramWhosePathLaunchersMishandleStartsThroughALink) {
    XdgHome home;
    for (const char* path : {"/home/u/100%/vintaro", "/home/u/a\nb/vintaro", "/home/u/a\tb/vintaro"})
        EXPECT_TRUE(launchersMishandle(QString::fromUtf8(path))) << path;
    for (const char* path : {"/opt/my apps/vintaro", "/home/u/新建文件夹/vintaro", "/home/u/a\"$`\\b/vintaro"})
        EXPECT_FALSE(launchersMishandle(QString::fromUtf8(path))) << path;

    const QString program = home.dir.filePath(QStringLiteral("100% 装/vintaro"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).absolutePath()));
    const QString link = programLinkPath();
    EXPECT_EQ(link, home.dir.filePath(QStringLiteral("XDG_DATA_HOME/io.github.kestu.Vintaro/vintaro")));
    const QString throughLink = QStringLiteral("\nExec=%1 --minimized\n").arg(link);
    for (int time = 0; time < 2; ++time) {  // the second time over the link already there
        ASSERT_EQ(writeAutostartEntry(program), std::nullopt);
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), program);
        EXPECT_TRUE(entryText().contains(throughLink)) << entryText().toStdString();
    }
    ASSERT_EQ(writeAutostartEntry(QStringLiteral("/usr/bin/vintaro")), std::nullopt);
    EXPECT_TRUE(entryText().contains(QStringLiteral("\nExec=/usr/bin/vintaro --minimized\n")));
    EXPECT_FALSE(QFileInfo(link).isSymLink());

    ASSERT_EQ(writeAutostartEntry(program), std::nullopt);
    EXPECT_EQ(setStartsAtLogin(false), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(autostartEntryPath()));
    EXPECT_FALSE(QFileInfo(link).isSymLink());

    // With no such path to be had (the data folder has a % too), no entry: one would start nothing on
    // some desktops.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.dir.filePath(QStringLiteral("50%"))));
    const std::optional<QString> why = writeAutostartEntry(program);
    ASSERT_TRUE(why.has_value());
    EXPECT_TRUE(why->contains(autostartEntryPath()));
    EXPECT_FALSE(QFileInfo::exists(autostartEntryPath()));
}

// An entry there starts the program unless it is hidden or switched off in the entry's own group.
TEST(Autostart, AnEntryHiddenOrSwitchedOffDoesNotCount) {
    XdgHome home;
    struct Case {
        const char* text;
        bool starts;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nExec=vintaro --minimized\n", true},
        {"[Desktop Entry]\nExec=vintaro\nHidden=true\n", false},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\nExec=vintaro\n", false},
        {"# written by hand\n[Desktop Entry]\nExec=vintaro\nHidden = true\n", false},
        {"[Desktop Entry]\nExec=vintaro\nHidden=false\n", true},
        {"[Desktop Entry]\nExec=vintaro\n[Desktop Action x]\nHidden=true\n", true},
        {"", true},
    };
    EXPECT_FALSE(startsAtLogin());
    QDir().mkpath(QFileInfo(autostartEntryPath()).absolutePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QFile file(autostartEntryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        EXPECT_EQ(startsAtLogin(), c.starts);
    }
    EXPECT_EQ(setStartsAtLogin(true), std::nullopt) << "ticking again switches a hidden entry back on";
    EXPECT_TRUE(startsAtLogin());
    EXPECT_EQ(setStartsAtLogin(false), std::nullopt);
    EXPECT_EQ(setStartsAtLogin(false), std::nullopt) << "nothing to remove";
    EXPECT_FALSE(startsAtLogin());
}

// The window reaches the settings without a control of its own: Ctrl+, and its context menu.
TEST_F(Window, CtrlCommaAndTheContextMenuAskForTheSettings) {
    int asked = 0;
    window.settingsAsked = [&asked] { ++asked; };
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (ControlName at : {hoursField, hourlyChimeBox, executeButton}) {
        SCOPED_TRACE(at);
        window.widget(at)->setFocus();
        QTest::keyClick(window.widget(at), Qt::Key_Comma, Qt::ControlModifier);
    }
    EXPECT_EQ(asked, 3);

    const QPoint empty(10, ui::kWindowHeight - 5);  // the panel, below every control
    ASSERT_EQ(window.childAt(empty), nullptr);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, empty, window.mapToGlobal(empty));
    QApplication::sendEvent(&window, &rightClick);
    auto* menu = window.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("设置…"));
    menu->actions().front()->trigger();
    EXPECT_EQ(asked, 4);
    menu->close();
}

}  // namespace
}  // namespace vintaro
