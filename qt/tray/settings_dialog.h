// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// 设置: what the window has no place for. Start at login, keeping the machine awake for a run, the days
// a timed run repeats on, the folder of the user's own voice, the spoken clock's quarter chime, quiet
// hours and volume, the warnings' times before the action, and the tray menu's presets.
// Every change applies at once; the dialog only shows and changes, and 关闭 (or Esc) puts it away.

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace vintaro {

class App;
struct Settings;

// What the dialog shows and changes on the desktop, outside the program's own settings.
struct DesktopPlaces {
    std::function<bool()> startsAtLogin;                              // whether the autostart entry is there
    std::function<std::optional<QString>(bool on)> setStartsAtLogin;  // why it could not be changed, if it could not
    QString voiceFolder;                                              // the folder of the user's own voice
    std::function<void()> openVoiceFolder;
};

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(App& app, DesktopPlaces places, QWidget* parent = nullptr);

    // Shows the dialog as the settings are now, or brings it to the front where it is already open.
    void present();

    // Opens the voice folder (tests put something harmless here).
    std::function<void()> openVoiceFolder;

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Repeat { once, everyDay, weekdays };

    void build();
    // The controls as the settings and the autostart entry are now, told to nobody.
    void showSettings();
    void showStartAtLogin();
    void switchStartAtLogin(bool on);
    void chooseRepeat(Repeat repeat);
    // Hands the days, the warnings' times and keeping awake, as the boxes have them, to the program.
    void applyChanges();

    App& app_;
    DesktopPlaces places_;
    QCheckBox* startAtLogin_ = nullptr;
    QLabel* loginTrouble_ = nullptr;  // why the autostart entry could not be written or removed
    QCheckBox* keepAwake_ = nullptr;
    QRadioButton* once_ = nullptr;
    QRadioButton* everyDay_ = nullptr;
    QRadioButton* chosenDays_ = nullptr;
    QList<QCheckBox*> days_;      // Monday first
    QList<QCheckBox*> warnings_;  // as kWarningChoices, longest first
    QList<QLineEdit*> conditionFields_;  // a condition run's defaults, as kConditionKinds
    QLabel* conditionTrouble_ = nullptr;
    void applyCondition(int kind);
    // The spoken clock.
    QCheckBox* quarterChime_ = nullptr;
    QCheckBox* quiet_ = nullptr;
    QTimeEdit* quietFrom_ = nullptr;
    QTimeEdit* quietTo_ = nullptr;
    QSpinBox* volume_ = nullptr;
    void buildChimes(QLayout* layout);
    void showChimes(const Settings& settings);
    void takeChimes(Settings& settings) const;

    // The tray menu's presets, in minutes on one line ("15, 30, 60, 90"), applied whenever the line
    // reads as such; the note under it says what it takes, or why the line is not taken.
    QLineEdit* presets_ = nullptr;
    QLabel* presetsNote_ = nullptr;
    void showPresets();
    void presetsEdited();
};

}  // namespace vintaro
