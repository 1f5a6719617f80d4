// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/tray/settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/remote.h"
#include "qt/common/icons.h"
#include "qt/common/look.h"
#include "qt/common/log.h"
#include "qt/common/texts.h"
#include "qt/common/translation.h"

namespace vintaro {
namespace {

// "30 分钟", "10 秒": how long before the action a warning comes.
QString warningChoiceText(int seconds) {
    if (seconds % 60 == 0) return translated(QT_TRANSLATE_NOOP("vintaro", "%1 分钟")).arg(seconds / 60);
    return translated(QT_TRANSLATE_NOOP("vintaro", "%1 秒")).arg(seconds);
}

// The presets as the line shows them: "15, 30, 60, 90" (minutes).
QString presetsText(const std::vector<std::int64_t>& presets) {
    QStringList minutes;
    for (std::int64_t seconds : presets) minutes << QString::number(seconds / 60);
    return minutes.join(QStringLiteral(", "));
}

// The presets a line names: whole minutes from 1 to kLongestPresetMinutes, at most kMostPresets of
// them, separated by commas (or the Chinese comma, or spaces); none when it names something else.
std::optional<std::vector<std::int64_t>> presetsOfText(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[,，、\\s]+"));
    std::vector<std::int64_t> presets;
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const std::int64_t minutes = part.size() <= 4 && part.front().isDigit() ? part.toLongLong(&ok) : 0;
        if (!ok || minutes < 1 || minutes > kLongestPresetMinutes) return std::nullopt;
        presets.push_back(minutes * 60);
    }
    std::ranges::sort(presets);
    presets.erase(std::unique(presets.begin(), presets.end()), presets.end());
    if (presets.size() > kMostPresets) return std::nullopt;
    return presets;
}

// A path under the home folder as "~/...", as file managers and shells show it.
QString shownPath(const QString& path) {
    const QString home = QDir::homePath();
    return path.startsWith(home + u'/') ? u'~' + path.mid(home.size()) : path;
}

}  // namespace

SettingsDialog::SettingsDialog(App& app, DesktopPlaces places, QWidget* parent)
    : QDialog(parent), openVoiceFolder(places.openVoiceFolder), app_(app), places_(std::move(places)) {
    build();
}

// Top to bottom as the user reads it, which is also the keyboard's path through it.
void SettingsDialog::build() {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(translated(QT_TRANSLATE_NOOP("vintaro", "设置")));
    setWindowIcon(appIcon());
    setPalette(windowPalette());
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    startAtLogin_ = new QCheckBox(translated(QT_TRANSLATE_NOOP("vintaro", "登录时启动")), this);
    startAtLogin_->setObjectName(QStringLiteral("startAtLogin"));
    connect(startAtLogin_, &QCheckBox::toggled, this, &SettingsDialog::switchStartAtLogin);
    layout->addWidget(startAtLogin_);
    loginTrouble_ = new QLabel(this);
    loginTrouble_->setWordWrap(true);
    loginTrouble_->hide();
    layout->addWidget(loginTrouble_);

    keepAwake_ = new QCheckBox(translated(QT_TRANSLATE_NOOP("vintaro", "等待期间保持唤醒")), this);
    keepAwake_->setObjectName(QStringLiteral("keepAwake"));
    const QString awakeNote = translated(QT_TRANSLATE_NOOP(
        "vintaro", "到时执行前，桌面不会因无人操作而睡眠、关闭屏幕或锁屏。\n手动睡眠和合上笔记本照常有效。"));
    keepAwake_->setAccessibleDescription(awakeNote);
    connect(keepAwake_, &QCheckBox::toggled, this, &SettingsDialog::applyChanges);
    layout->addWidget(keepAwake_);
    layout->addWidget(new QLabel(awakeNote, this));

    // The days a timed run repeats on: none, every day, or the weekdays ticked below.
    auto* repeat = new QGroupBox(translated(QT_TRANSLATE_NOOP("vintaro", "定时重复")), this);
    auto* repeatLayout = new QVBoxLayout(repeat);
    auto* choices = new QHBoxLayout;
    auto* choiceGroup = new QButtonGroup(repeat);
    const auto choice = [&](const QString& text, Repeat which) {
        auto* button = new QRadioButton(text, repeat);
        choiceGroup->addButton(button);
        choices->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this, which](bool on) {
            if (on) chooseRepeat(which);
        });
        return button;
    };
    // The choice "每天" starts its line; in a schedule's text ("每天 23:30 关机") it may not.
    constexpr struct {
        const char* source;
        const char* disambiguation;
    } everyDay = QT_TRANSLATE_NOOP3("vintaro", "每天", "choice");
    once_ = choice(translated(QT_TRANSLATE_NOOP("vintaro", "仅一次")), Repeat::once);
    everyDay_ = choice(translated(everyDay.source, everyDay.disambiguation), Repeat::everyDay);
    chosenDays_ = choice(translated(QT_TRANSLATE_NOOP("vintaro", "按星期")), Repeat::weekdays);
    choices->addStretch();
    repeatLayout->addLayout(choices);
    auto* days = new QHBoxLayout;
    for (int d = 0; d < 7; ++d) {
        auto* day = new QCheckBox(weekdayName(d), repeat);
        connect(day, &QCheckBox::toggled, this, &SettingsDialog::applyChanges);
        days->addWidget(day);
        days_.append(day);
    }
    repeatLayout->addLayout(days);
    repeatLayout->addWidget(new QLabel(
        translated(QT_TRANSLATE_NOOP("vintaro", "定时执行后，在选定的日子同一时刻再次执行。\n对之后开始的定时生效。")),
        repeat));
    layout->addWidget(repeat);

    // What a condition run waits for unless told otherwise, written as on the command line.
    auto* conditions = new QGroupBox(translated(QT_TRANSLATE_NOOP("vintaro", "空闲时执行（默认）")), this);
    auto* conditionLayout = new QGridLayout(conditions);
    const char* conditionCaptions[] = {QT_TRANSLATE_NOOP("vintaro", "无人操作达"), QT_TRANSLATE_NOOP("vintaro", "媒体停止播放达"),
                                   QT_TRANSLATE_NOOP("vintaro", "CPU 低于（%:时长）"),
                                   QT_TRANSLATE_NOOP("vintaro", "网络低于（字节/秒:时长）")};
    for (int k = 0; k < 4; ++k) {
        auto* label = new QLabel(translated(conditionCaptions[k]), conditions);
        auto* field = new QLineEdit(conditions);
        field->setObjectName(QLatin1String(conditionKey(kConditionKinds[k])) + QStringLiteral("Default"));
        field->setMaxLength(32);
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("100%:99m99s")) + 12);
        field->setAccessibleName(translated(conditionCaptions[k]));
        label->setBuddy(field);
        connect(field, &QLineEdit::editingFinished, this, [this, k] { applyCondition(k); });
        // Two to a row: the dialog stays short enough for a small screen.
        conditionLayout->addWidget(label, k / 2, k % 2 * 2);
        conditionLayout->addWidget(field, k / 2, k % 2 * 2 + 1);
        conditionFields_.append(field);
    }
    conditionTrouble_ = new QLabel(conditions);
    conditionTrouble_->setWordWrap(true);
    conditionTrouble_->hide();
    conditionLayout->addWidget(conditionTrouble_, 2, 0, 1, 4);
    layout->addWidget(conditions);

    auto* voice = new QGroupBox(translated(QT_TRANSLATE_NOOP("vintaro", "语音")), this);
    auto* voiceLayout = new QVBoxLayout(voice);
    voiceLayout->addWidget(
        new QLabel(translated(QT_TRANSLATE_NOOP("vintaro", "文件夹中与内置语音同名的 WAV 文件代替内置语音：")), voice));
    auto* path = new QLabel(shownPath(places_.voiceFolder), voice);
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    voiceLayout->addWidget(path);
    auto* open = new QPushButton(translated(QT_TRANSLATE_NOOP("vintaro", "打开语音文件夹")), voice);
    open->setObjectName(QStringLiteral("openVoiceFolder"));
    open->setAccessibleDescription(places_.voiceFolder);
    open->setAutoDefault(false);
    connect(open, &QPushButton::clicked, this, [this] {
        if (openVoiceFolder) openVoiceFolder();
    });
    voiceLayout->addWidget(open, 0, Qt::AlignLeft);
    layout->addWidget(voice);
    buildChimes(layout);

    auto* warnings = new QGroupBox(translated(QT_TRANSLATE_NOOP("vintaro", "提前提醒")), this);
    auto* warningsLayout = new QHBoxLayout(warnings);
    for (int seconds : kWarningChoices) {
        auto* box = new QCheckBox(warningChoiceText(seconds), warnings);
        connect(box, &QCheckBox::toggled, this, &SettingsDialog::applyChanges);
        warningsLayout->addWidget(box);
        warnings_.append(box);
    }
    warningsLayout->addStretch();
    layout->addWidget(warnings);

    // The tray menu's presets: countdowns of the window's action, started there in one click.
    auto* presets = new QGroupBox(translated(QT_TRANSLATE_NOOP("vintaro", "托盘菜单中的常用倒计时")), this);
    auto* presetsLayout = new QVBoxLayout(presets);
    auto* presetsLine = new QHBoxLayout;
    presets_ = new QLineEdit(presets);
    presets_->setObjectName(QStringLiteral("presets"));
    presets_->setAccessibleName(presets->title());
    presetsLine->addWidget(presets_);
    constexpr struct {
        const char* source;
        const char* disambiguation;
    } minutesUnit = QT_TRANSLATE_NOOP3("vintaro", "分钟", "the unit after the presets");
    presetsLine->addWidget(new QLabel(translated(minutesUnit.source, minutesUnit.disambiguation), presets));
    presetsLayout->addLayout(presetsLine);
    presetsNote_ = new QLabel(presets);
    presetsNote_->setWordWrap(true);
    presetsLayout->addWidget(presetsNote_);
    connect(presets_, &QLineEdit::textEdited, this, &SettingsDialog::presetsEdited);
    // What the line held when the user left it is shown as it was taken.
    connect(presets_, &QLineEdit::editingFinished, this, &SettingsDialog::showPresets);
    layout->addWidget(presets);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(translated(QT_TRANSLATE_NOOP("vintaro", "关闭")), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("closeSettings"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    setStyle(controlStyle());
    for (QWidget* w : findChildren<QWidget*>()) w->setStyle(controlStyle());
}

void SettingsDialog::present() {
    if (!isVisible()) {
        showSettings();
        startAtLogin_->setFocus();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// The entry can come and go while the dialog is open (a file manager, the tray menu): it is looked at
// again whenever the user comes back to the dialog.
void SettingsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) showStartAtLogin();
}

void SettingsDialog::showSettings() {
    const Settings& settings = app_.settings();
    const Weekdays days = settings.repeat & kEveryDay;
    QRadioButton* chosen = days == 0 ? once_ : days == kEveryDay ? everyDay_ : chosenDays_;
    {
        const QSignalBlocker quiet1(once_), quiet2(everyDay_), quiet3(chosenDays_);
        chosen->setChecked(true);
    }
    for (int d = 0; d < days_.size(); ++d) {
        const QSignalBlocker quiet(days_[d]);
        days_[d]->setChecked(days >> d & 1);
        days_[d]->setEnabled(chosen == chosenDays_);
    }
    for (std::size_t i = 0; i < kWarningChoices.size(); ++i) {
        const QSignalBlocker quiet(warnings_[static_cast<qsizetype>(i)]);
        warnings_[static_cast<qsizetype>(i)]->setChecked(std::ranges::find(settings.warnings, kWarningChoices[i]) !=
                                                         settings.warnings.end());
    }
    {
        const QSignalBlocker quiet(keepAwake_);
        keepAwake_->setChecked(settings.keepAwake);
    }
    const std::array<std::string, 4> values = conditionValues(settings.conditionDefaults);
    for (qsizetype k = 0; k < conditionFields_.size(); ++k) {
        const QSignalBlocker blocked(conditionFields_[k]);
        conditionFields_[k]->setText(QString::fromStdString(values[static_cast<std::size_t>(k)]));
    }
    showChimes(settings);
    showPresets();
    showStartAtLogin();
}

void SettingsDialog::showPresets() {
    presets_->setText(presetsText(app_.settings().presets));
    presetsEdited();
}

// Taken at once when it reads as presets; otherwise left as it was, the note saying why.
void SettingsDialog::presetsEdited() {
    const std::optional<std::vector<std::int64_t>> presets = presetsOfText(presets_->text());
    const QString note =
        presets ? translated(QT_TRANSLATE_NOOP("vintaro", "以逗号分隔，最多 6 个；在托盘菜单中一键开始。"))
                : translated(QT_TRANSLATE_NOOP("vintaro", "请填写 1 到 5999 之间的整数分钟，以逗号分隔，最多 6 个。"));
    presetsNote_->setText(note);
    presets_->setAccessibleDescription(note);
    if (!presets || *presets == app_.settings().presets) return;
    Settings settings = app_.settings();
    settings.presets = *presets;
    app_.changeSettings(settings);
}

void SettingsDialog::showStartAtLogin() {
    const QSignalBlocker quiet(startAtLogin_);
    startAtLogin_->setChecked(places_.startsAtLogin());
}

void SettingsDialog::switchStartAtLogin(bool on) {
    const std::optional<QString> trouble = places_.setStartsAtLogin(on);
    if (trouble) qCWarning(lcVintaro).noquote() << *trouble;
    loginTrouble_->setText(trouble.value_or(QString()));
    loginTrouble_->setVisible(trouble.has_value());
    startAtLogin_->setAccessibleDescription(trouble.value_or(QString()));
    showStartAtLogin();  // what is there now, whatever was asked
}

// Every day ticks every weekday, and once none, so 按星期 starts from what was in effect.
void SettingsDialog::chooseRepeat(Repeat repeat) {
    for (QCheckBox* day : days_) {
        day->setEnabled(repeat == Repeat::weekdays);
        if (repeat == Repeat::weekdays) continue;
        const QSignalBlocker quiet(day);
        day->setChecked(repeat == Repeat::everyDay);
    }
    applyChanges();
}

void SettingsDialog::applyChanges() {
    Settings settings = app_.settings();
    settings.repeat = 0;
    if (everyDay_->isChecked()) settings.repeat = kEveryDay;
    if (chosenDays_->isChecked())
        for (int d = 0; d < days_.size(); ++d)
            if (days_[d]->isChecked()) settings.repeat |= Weekdays(1u << d);
    settings.warnings.clear();
    for (std::size_t i = 0; i < kWarningChoices.size(); ++i)
        if (warnings_[static_cast<qsizetype>(i)]->isChecked()) settings.warnings.push_back(kWarningChoices[i]);
    settings.keepAwake = keepAwake_->isChecked();
    takeChimes(settings);
    app_.changeSettings(settings);
}

// A value that is not one the command line takes changes nothing: the field shows the default kept, and
// the dialog says why.
void SettingsDialog::applyCondition(int k) {
    Settings settings = app_.settings();
    const ConditionKind kind = kConditionKinds[k];
    const std::optional<Condition> c = parseCondition(kind, conditionFields_[k]->text().trimmed().toStdString(), settings.conditionDefaults);
    if (!c) {
        conditionTrouble_->setText(translated(QT_TRANSLATE_NOOP("vintaro", "“%1”的写法有误，未更改（如 10m、30s、10%:5m、50K:5m）"))
                                   .arg(conditionFields_[k]->text()));
        conditionTrouble_->show();
        const QSignalBlocker blocked(conditionFields_[k]);
        conditionFields_[k]->setText(QString::fromStdString(conditionValues(settings.conditionDefaults)[static_cast<std::size_t>(k)]));
        return;
    }
    conditionTrouble_->hide();
    ConditionDefaults& d = settings.conditionDefaults;
    switch (kind) {
        case ConditionKind::idle:
            d.idleSeconds = c->seconds;
            break;
        case ConditionKind::media:
            d.mediaSeconds = c->seconds;
            break;
        case ConditionKind::cpu:
            d.cpuPercent = static_cast<int>(c->below);
            d.cpuSeconds = c->seconds;
            break;
        case ConditionKind::network:
            d.networkBytes = static_cast<std::int64_t>(c->below);
            d.networkSeconds = c->seconds;
            break;
    }
    app_.changeSettings(settings);
}

// The spoken clock beyond the window's 正点报时 and 半点报时: the quarters, the quiet hours and the volume.
void SettingsDialog::buildChimes(QLayout* layout) {
    auto* chimes = new QGroupBox(translated(QT_TRANSLATE_NOOP("vintaro", "报时")), this);
    chimes->setObjectName(QStringLiteral("chimeSettings"));
    auto* grid = new QGridLayout(chimes);
    quarterChime_ = new QCheckBox(translated(QT_TRANSLATE_NOOP("vintaro", "一刻报时")), chimes);
    quarterChime_->setObjectName(QStringLiteral("quarterChime"));
    quarterChime_->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("vintaro", "每小时 15 分和 45 分也报时")));
    connect(quarterChime_, &QCheckBox::toggled, this, &SettingsDialog::applyChanges);
    grid->addWidget(quarterChime_, 0, 0, 1, 4);

    quiet_ = new QCheckBox(translated(QT_TRANSLATE_NOOP("vintaro", "免打扰时段")), chimes);
    quiet_->setObjectName(QStringLiteral("quietHours"));
    quiet_->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("vintaro", "此时段内不报时")));
    const auto timeEdit = [&](const char* name, const QString& spoken) {
        auto* edit = new QTimeEdit(chimes);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        edit->setAccessibleName(spoken);
        edit->setKeyboardTracking(false);
        connect(edit, &QTimeEdit::timeChanged, this, &SettingsDialog::applyChanges);
        return edit;
    };
    quietFrom_ = timeEdit("quietFrom", translated(QT_TRANSLATE_NOOP("vintaro", "免打扰开始")));
    quietTo_ = timeEdit("quietTo", translated(QT_TRANSLATE_NOOP("vintaro", "免打扰结束")));
    connect(quiet_, &QCheckBox::toggled, this, [this](bool on) {
        quietFrom_->setEnabled(on);
        quietTo_->setEnabled(on);
        applyChanges();
    });
    grid->addWidget(quiet_, 1, 0);
    grid->addWidget(quietFrom_, 1, 1);
    grid->addWidget(new QLabel(translated(QT_TRANSLATE_NOOP("vintaro", "至")), chimes), 1, 2);
    grid->addWidget(quietTo_, 1, 3);

    auto* volumeLabel = new QLabel(translated(QT_TRANSLATE_NOOP("vintaro", "音量")), chimes);
    volume_ = new QSpinBox(chimes);
    volume_->setObjectName(QStringLiteral("voiceVolume"));
    volume_->setRange(kVoiceVolumeMin, kVoiceVolumeMax);
    volume_->setSingleStep(10);
    volume_->setSuffix(QStringLiteral("%"));
    volume_->setKeyboardTracking(false);
    volume_->setAccessibleName(volumeLabel->text());
    volumeLabel->setBuddy(volume_);
    connect(volume_, &QSpinBox::valueChanged, this, &SettingsDialog::applyChanges);
    grid->addWidget(volumeLabel, 2, 0);
    grid->addWidget(volume_, 2, 1);
    grid->setColumnStretch(4, 1);
    layout->addWidget(chimes);
}

void SettingsDialog::showChimes(const Settings& settings) {
    const QSignalBlocker quiet1(quarterChime_), quiet2(quiet_), quiet3(quietFrom_), quiet4(quietTo_), quiet5(volume_);
    quarterChime_->setChecked(settings.quarterChime);
    quiet_->setChecked(settings.quiet);
    quietFrom_->setTime(QTime(settings.quietHours.from / 60, settings.quietHours.from % 60));
    quietTo_->setTime(QTime(settings.quietHours.to / 60, settings.quietHours.to % 60));
    quietFrom_->setEnabled(settings.quiet);
    quietTo_->setEnabled(settings.quiet);
    volume_->setValue(settings.voiceVolume);
}

void SettingsDialog::takeChimes(Settings& settings) const {
    settings.quarterChime = quarterChime_->isChecked();
    settings.quiet = quiet_->isChecked();
    const auto minutes = [](const QTime& t) { return t.hour() * 60 + t.minute(); };
    settings.quietHours = {minutes(quietFrom_->time()), minutes(quietTo_->time())};
    settings.voiceVolume = volume_->value();
}

}  // namespace vintaro
