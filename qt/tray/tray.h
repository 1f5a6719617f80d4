// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The tray icon and its menu (托盘菜单): 打开Vintaro, the cancel item, 延后 10 分钟, the choice of action, 登录时启动,
// 设置… and 退出程序. The icon is a StatusNotifierItem where the desktop has a host for one, Qt's XEmbed
// icon on X11 otherwise; whether there is a host is followed as it comes and goes.

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>
#include <vector>

#include "core/controls.h"
#include "platform/platform.h"

class QAction;
class QMenu;

namespace vintaro {

class Tray : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(ControlName)> menuClicked;  // 打开Vintaro, the cancel item, 退出程序
        std::function<void()> putOffChosen;            // 延后 10 分钟
        std::function<void(const UsualRun&, bool preset)> usualRunChosen;
        std::function<void(TrayCode)> activated;       // a click at the icon
        std::function<void(Action)> actionChosen;
        std::function<void()> settingsAsked;
        std::function<bool()> startsAtLogin;  // the autostart entry is the setting: asked each time the menu shows
        std::function<void(bool on)> startAtLoginSwitched;
        // Whether the icon may show now: its first show waits on the display server, so it comes after
        // the window's first paint (at once when the window starts minimised or hidden).
        std::function<bool()> mayShow;
        std::function<void()> missing;  // told once, when the icon is wanted and the desktop has no notification area
        std::function<void()> hostChanged;  // told each time the bus says whether there is a notification area
    };
    Tray(Hooks hooks, Action chosen, bool cancelEnabled);
    ~Tray() override;

    // The icon is wanted (shown as soon as it may be and there is somewhere to show it), or not.
    void want(bool wanted);
    // The window's first paint is out: a wanted icon shows now.
    void windowPainted();
    void setTip(const QString& tip);
    // While a run is active the cancel item is on and the action stays as the run started with it.
    void setRunActive(bool active);
    // 延后 10 分钟 is on while the run's action can be put off.
    void setPutOffOffered(bool offered);
    // The usual runs, each an item starting it: the presets, then the last runs started, in a block of
    // their own; off while a run is active.
    void setUsualRuns(const std::vector<UsualRun>& presets, const std::vector<UsualRun>& recent);
    void showAction(Action action);
    void setActionUnavailable(Action action, const QString& why);
    void showStartsAtLogin(bool on);
    void popupMenu();

    // The icon while it is shown (messages can go through it), else null.
    QSystemTrayIcon* shownIcon() const;
    // The icon is wanted and the desktop is known to have nowhere to show it.
    bool missing() const;
    // The session bus has said whether there is a StatusNotifierItem host (at once without a bus).
    bool hostKnown() const { return hostKnown_; }

private:
    void buildMenu(Action chosen, bool cancelEnabled);
    void watchHost();
    void hostChanged();
    void makeIcon();
    bool available() const;
    void show();
    void check();
    TrayCode codeOf(QSystemTrayIcon::ActivationReason reason) const;

    Hooks hooks_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QAction* cancelItem_ = nullptr;
    QAction* putOffItem_ = nullptr;
    QAction* usualEnd_ = nullptr;  // the separator after the usual runs
    QList<QAction*> usualItems_;   // the usual runs and the separator before them
    bool runActive_ = false;
    QMenu* actionMenu_ = nullptr;
    QAction* startAtLoginItem_ = nullptr;
    QString tip_;
    bool wanted_ = false;
    bool painted_ = false;
    // The display is X11's, where Qt's own XEmbed tray icon waits for a notification area to appear.
    bool x11_ = false;
    bool hostKnown_ = false;           // the session bus has said whether a StatusNotifierItem host runs
    bool statusNotifierHost_ = false;  // it does
    bool statusNotifierItem_ = false;  // the icon was made as a StatusNotifierItem (see codeOf)
    bool missingTold_ = false;
};

}  // namespace vintaro
