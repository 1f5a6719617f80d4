<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>vintaro</name>
    <message>
        <source>定时关机</source>
        <translation>At a time</translation>
    </message>
    <message>
        <source>倒时关机</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>正点报时</source>
        <translation>Hourly</translation>
    </message>
    <message>
        <source>半点报时</source>
        <translation>Half hour</translation>
    </message>
    <message>
        <source>时间设定：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>（请在下面选项设置关机时间！）</source>
        <translation>(set when to power off below!)</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒关机!</source>
        <translation>s, off!</translation>
    </message>
    <message>
        <source>选择撤销</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>执行操作</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>系统将在</source>
        <translation>Power off in</translation>
    </message>
    <message>
        <source>秒后关机！</source>
        <translation>seconds!</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>打开Vintaro</source>
        <translation>Open Vintaro</translation>
    </message>
    <message>
        <source>取消关机</source>
        <translation>Cancel power-off</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>需要管理员授权</source>
        <translation>administrator authorisation is needed</translation>
    </message>
    <message>
        <source>没有关机的权限</source>
        <translation>not allowed to power off</translation>
    </message>
    <message>
        <source>有程序阻止关机</source>
        <translation>a program is blocking the power-off</translation>
    </message>
    <message>
        <source>系统登录服务不可用</source>
        <translation>the login service (logind) is not available</translation>
    </message>
    <message>
        <source>系统总线不可用</source>
        <translation>the system bus is not available</translation>
    </message>
    <message>
        <source>关机请求被拒绝</source>
        <translation>the power-off was refused</translation>
    </message>
    <message>
        <source>（%1-%2-%3 ※ %4：%5：%6）</source>
        <translation>(%1-%02-%03 %4:%05:%06)</translation>
    </message>
    <message>
        <source>版本号：KV%1</source>
        <translation>Version KV%1</translation>
    </message>
    <message>
        <source>将在 %1 后关机</source>
        <translation>Powering off in %1</translation>
    </message>
    <message>
        <source>关机请求没有回应</source>
        <translation>No answer to the power-off request</translation>
    </message>
    <message>
        <source>系统没有回应，关机请求可能仍在进行</source>
        <translation>The system did not answer; the power-off may still be under way</translation>
    </message>
    <message>
        <source>无法关机</source>
        <translation>Cannot power off</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>桌面没有通知区域，托盘图标无法显示。最小化的窗口可从任务栏恢复。</source>
        <translation>The desktop has no notification area, so the tray icon cannot be shown. A minimised window comes back from the taskbar.</translation>
    </message>
    <message>
        <source>启动时最小化到通知区域。</source>
        <translation>Start minimised, in the notification area.</translation>
    </message>
    <message>
        <source>立即报时。</source>
        <translation>Speak the current time now.</translation>
    </message>
    <message>
        <source>打印窗口控件的每一次变化和每一段开始播放的语音。</source>
        <translation>Print every change of the window&apos;s controls and every voice clip started.</translation>
    </message>
    <message>
        <source>显示本帮助并退出。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>显示版本并退出。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>（用法见 vintaro --help）</source>
        <translation> (see vintaro --help)</translation>
    </message>
    <message>
        <source>未知选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>选项缺少取值（%1）</source>
        <translation>an option is missing its value (%1)</translation>
    </message>
    <message>
        <source>多余的参数 %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>--at %1 不是有效的时刻（HH:MM 或 HH:MM:SS）</source>
        <translation>--at %1 is not a time of day HH:MM or HH:MM:SS</translation>
    </message>
    <message>
        <source>--in %1 不是 1 秒到 99:59:59 之间的时长（90、90s、45m、1h30m、1:30:00）</source>
        <translation>--in %1 is not a duration from 1 s to 99:59:59 (90, 90s, 45m, 1h30m, 1:30:00)</translation>
    </message>
    <message>
        <source>在该时刻关机（或 --action 所选操作；今天，若已过则为明天）。</source>
        <translation>Power off (or --action) at this time of day (today, or tomorrow once it has passed).</translation>
    </message>
    <message>
        <source>在这段时间后关机（或 --action 所选操作）：90、90s、45m、1h30m 或 1:30:00。</source>
        <translation>Power off (or --action) after this long: 90, 90s, 45m, 1h30m or 1:30:00.</translation>
    </message>
    <message>
        <source>在你的该进程结束 10 秒后关机（或 --action 所选操作；按进程号，或同名中最新的一个）。</source>
        <translation>Power off (or --action) 10 seconds after this process of yours ends (by pid, or the newest of that name).</translation>
    </message>
    <message>
        <source>取消等待中的关机（或其他操作）。</source>
        <translation>Cancel the pending power-off (or other action).</translation>
    </message>
    <message>
        <source>照常运行，但到时只打印将要执行的操作而不真正执行。</source>
        <translation>Run normally, but print the action it would take instead of taking it.</translation>
    </message>
    <message>
        <source>--when-exits %1 不是进程号或进程名</source>
        <translation>--when-exits %1 is not a process id or name</translation>
    </message>
    <message>
        <source>程序结束时执行…</source>
        <translation>When a program ends…</translation>
    </message>
    <message>
        <source>到时执行</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>程序结束时执行</source>
        <translation>When a program ends</translation>
    </message>
    <message>
        <source>等待结束的进程（进程号或进程名）：</source>
        <translation>Process to wait for (pid or name):</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>系统不支持关机</source>
        <translation>the system cannot power off</translation>
    </message>
    <message>
        <source>（请在下面选项设置重启时间！）</source>
        <translation>(set when to restart below!)</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>秒重启!</source>
        <translation>s, restart!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>reboot</comment>
        <translation>Restart in</translation>
    </message>
    <message>
        <source>秒后重启！</source>
        <translation>seconds!</translation>
    </message>
    <message>
        <source>取消重启</source>
        <translation>Cancel restart</translation>
    </message>
    <message>
        <source>将在 %1 后重启</source>
        <translation>Restarting in %1</translation>
    </message>
    <message>
        <source>无法重启</source>
        <translation>Cannot restart</translation>
    </message>
    <message>
        <source>重启请求没有回应</source>
        <translation>No answer to the restart request</translation>
    </message>
    <message>
        <source>系统没有回应，重启请求可能仍在进行</source>
        <translation>The system did not answer; the restart may still be under way</translation>
    </message>
    <message>
        <source>重启请求被拒绝</source>
        <translation>the restart was refused</translation>
    </message>
    <message>
        <source>没有重启的权限</source>
        <translation>not allowed to restart</translation>
    </message>
    <message>
        <source>有程序阻止重启</source>
        <translation>a program is blocking the restart</translation>
    </message>
    <message>
        <source>系统不支持重启</source>
        <translation>the system cannot restart</translation>
    </message>
    <message>
        <source>（请在下面选项设置睡眠时间！）</source>
        <translation>(set when to sleep below!)</translation>
    </message>
    <message>
        <source>睡眠</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>秒睡眠!</source>
        <translation>s, sleep!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>suspend</comment>
        <translation>Sleep in</translation>
    </message>
    <message>
        <source>秒后睡眠！</source>
        <translation>seconds!</translation>
    </message>
    <message>
        <source>取消睡眠</source>
        <translation>Cancel sleep</translation>
    </message>
    <message>
        <source>将在 %1 后睡眠</source>
        <translation>Sleeping in %1</translation>
    </message>
    <message>
        <source>无法睡眠</source>
        <translation>Cannot sleep</translation>
    </message>
    <message>
        <source>睡眠请求没有回应</source>
        <translation>No answer to the sleep request</translation>
    </message>
    <message>
        <source>系统没有回应，睡眠请求可能仍在进行</source>
        <translation>The system did not answer; the sleep may still be under way</translation>
    </message>
    <message>
        <source>睡眠请求被拒绝</source>
        <translation>the sleep was refused</translation>
    </message>
    <message>
        <source>没有睡眠的权限</source>
        <translation>not allowed to sleep</translation>
    </message>
    <message>
        <source>有程序阻止睡眠</source>
        <translation>a program is blocking the sleep</translation>
    </message>
    <message>
        <source>系统不支持睡眠</source>
        <translation>the system cannot sleep</translation>
    </message>
    <message>
        <source>（请在下面选项设置休眠时间！）</source>
        <translation>(set when to hibernate below!)</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Hibernate</translation>
    </message>
    <message>
        <source>秒休眠!</source>
        <translation>s, hibernate!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>hibernate</comment>
        <translation>Hibernate in</translation>
    </message>
    <message>
        <source>秒后休眠！</source>
        <translation>seconds!</translation>
    </message>
    <message>
        <source>取消休眠</source>
        <translation>Cancel hibernation</translation>
    </message>
    <message>
        <source>将在 %1 后休眠</source>
        <translation>Hibernating in %1</translation>
    </message>
    <message>
        <source>无法休眠</source>
        <translation>Cannot hibernate</translation>
    </message>
    <message>
        <source>休眠请求没有回应</source>
        <translation>No answer to the hibernation request</translation>
    </message>
    <message>
        <source>系统没有回应，休眠请求可能仍在进行</source>
        <translation>The system did not answer; the hibernation may still be under way</translation>
    </message>
    <message>
        <source>休眠请求被拒绝</source>
        <translation>the hibernation was refused</translation>
    </message>
    <message>
        <source>没有休眠的权限</source>
        <translation>not allowed to hibernate</translation>
    </message>
    <message>
        <source>有程序阻止休眠</source>
        <translation>a program is blocking the hibernation</translation>
    </message>
    <message>
        <source>系统不支持休眠</source>
        <translation>the system cannot hibernate</translation>
    </message>
    <message>
        <source>（请在下面选项设置注销时间！）</source>
        <translation>(set when to log out below!)</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>秒注销!</source>
        <translation>s, log out!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>logout</comment>
        <translation>Log out in</translation>
    </message>
    <message>
        <source>秒后注销！</source>
        <translation>seconds!</translation>
    </message>
    <message>
        <source>取消注销</source>
        <translation>Cancel log-out</translation>
    </message>
    <message>
        <source>将在 %1 后注销</source>
        <translation>Logging out in %1</translation>
    </message>
    <message>
        <source>无法注销</source>
        <translation>Cannot log out</translation>
    </message>
    <message>
        <source>注销请求没有回应</source>
        <translation>No answer to the log-out request</translation>
    </message>
    <message>
        <source>系统没有回应，注销请求可能仍在进行</source>
        <translation>The system did not answer; the log-out may still be under way</translation>
    </message>
    <message>
        <source>注销请求被拒绝</source>
        <translation>the log-out was refused</translation>
    </message>
    <message>
        <source>没有注销的权限</source>
        <translation>not allowed to log out</translation>
    </message>
    <message>
        <source>有程序阻止注销</source>
        <translation>a program is blocking the log-out</translation>
    </message>
    <message>
        <source>系统不支持注销</source>
        <translation>the system cannot log out</translation>
    </message>
    <message>
        <source>（请在下面选项设置锁屏时间！）</source>
        <translation>(set when to lock the screen below!)</translation>
    </message>
    <message>
        <source>锁屏</source>
        <translation>Lock the screen</translation>
    </message>
    <message>
        <source>秒锁屏!</source>
        <translation>s, lock!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>lock</comment>
        <translation>Lock in</translation>
    </message>
    <message>
        <source>秒后锁屏！</source>
        <translation>seconds!</translation>
    </message>
    <message>
        <source>取消锁屏</source>
        <translation>Cancel screen lock</translation>
    </message>
    <message>
        <source>将在 %1 后锁屏</source>
        <translation>Locking the screen in %1</translation>
    </message>
    <message>
        <source>无法锁屏</source>
        <translation>Cannot lock the screen</translation>
    </message>
    <message>
        <source>锁屏请求没有回应</source>
        <translation>No answer to the screen lock request</translation>
    </message>
    <message>
        <source>系统没有回应，锁屏请求可能仍在进行</source>
        <translation>The system did not answer; the screen lock may still be under way</translation>
    </message>
    <message>
        <source>锁屏请求被拒绝</source>
        <translation>the screen lock was refused</translation>
    </message>
    <message>
        <source>没有锁屏的权限</source>
        <translation>not allowed to lock the screen</translation>
    </message>
    <message>
        <source>有程序阻止锁屏</source>
        <translation>a program is blocking the screen lock</translation>
    </message>
    <message>
        <source>系统不支持锁屏</source>
        <translation>the system cannot lock the screen</translation>
    </message>
    <message>
        <source>进程 %1 属于其他用户</source>
        <translation>Process %1 belongs to another user</translation>
    </message>
    <message>
        <source>无法等待进程 %1 结束</source>
        <translation>Cannot wait for process %1 to end</translation>
    </message>
    <message>
        <source>找不到进程 %1</source>
        <translation>No process %1</translation>
    </message>
    <message>
        <source>等待 %1 结束后关机</source>
        <translation>Power off when %1 ends</translation>
    </message>
    <message>
        <source>等待 %1 结束后重启</source>
        <translation>Restart when %1 ends</translation>
    </message>
    <message>
        <source>等待 %1 结束后睡眠</source>
        <translation>Sleep when %1 ends</translation>
    </message>
    <message>
        <source>等待 %1 结束后休眠</source>
        <translation>Hibernate when %1 ends</translation>
    </message>
    <message>
        <source>等待 %1 结束后注销</source>
        <translation>Log out when %1 ends</translation>
    </message>
    <message>
        <source>等待 %1 结束后锁屏</source>
        <translation>Lock the screen when %1 ends</translation>
    </message>
    <message>
        <source>无法删除 %1：%2</source>
        <translation>Cannot remove %1: %2</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>以默认设置启动，不读取也不保存设置。</source>
        <translation>Start with the default settings, neither reading nor saving them.</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>登录时启动</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>%1 分钟</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>定时重复</source>
        <translation>Repeat a timed run</translation>
    </message>
    <message>
        <source>仅一次</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>每天</source>
        <translation>every day</translation>
    </message>
    <message>
        <source>按星期</source>
        <translation>On these days</translation>
    </message>
    <message>
        <source>语音</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>文件夹中与内置语音同名的 WAV 文件代替内置语音：</source>
        <translation>WAV files in this folder named as the built-in clips replace them:</translation>
    </message>
    <message>
        <source>打开语音文件夹</source>
        <translation>Open the voice folder</translation>
    </message>
    <message>
        <source>提前提醒</source>
        <translation>Warn before the action</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%3 %1 at %2</translation>
    </message>
    <message>
        <source>已恢复: %1</source>
        <translation>Resumed: %1</translation>
    </message>
    <message>
        <source>未恢复上次开机时的 %1</source>
        <translation>Not resumed from the previous boot: %1</translation>
    </message>
    <message>
        <source>每天</source>
        <comment>choice</comment>
        <translation>Every day</translation>
    </message>
    <message>
        <source>定时执行后，在选定的日子同一时刻再次执行。
对之后开始的定时生效。</source>
        <translation>After its action a timed run comes again at the same time on the days chosen.
For the runs started from now on.</translation>
    </message>
    <message>
        <source>与 --at 一起：每天（daily）或在所列的星期几（mon,tue,wed,thu,fri,sat,sun）重复；once 只执行一次。</source>
        <translation>With --at: repeat every day (daily) or on the days listed (mon,tue,wed,thu,fri,sat,sun); once runs it once.</translation>
    </message>
    <message>
        <source>--every %1 不是 daily、once 或 mon,tue,… 这样的星期列表</source>
        <translation>--every %1 is not daily, once or a list of days such as mon,tue</translation>
    </message>
    <message>
        <source>--every 只能与 --at 一起使用</source>
        <translation>--every goes only with --at</translation>
    </message>
    <message>
        <source>等待期间保持唤醒</source>
        <translation>Keep awake while waiting</translation>
    </message>
    <message>
        <source>等待到时关机</source>
        <translation>Waiting to power off</translation>
    </message>
    <message>
        <source>等待到时重启</source>
        <translation>Waiting to restart</translation>
    </message>
    <message>
        <source>等待到时睡眠</source>
        <translation>Waiting to sleep</translation>
    </message>
    <message>
        <source>等待到时休眠</source>
        <translation>Waiting to hibernate</translation>
    </message>
    <message>
        <source>等待到时注销</source>
        <translation>Waiting to log out</translation>
    </message>
    <message>
        <source>等待到时锁屏</source>
        <translation>Waiting to lock the screen</translation>
    </message>
    <message>
        <source>被 %1 阻止</source>
        <translation>blocked by %1</translation>
    </message>
    <message>
        <source>被 %1 阻止：%2</source>
        <translation>blocked by %1: %2</translation>
    </message>
    <message>
        <source>另有 %1 个程序</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>到时执行前，桌面不会因无人操作而睡眠、关闭屏幕或锁屏。
手动睡眠和合上笔记本照常有效。</source>
        <translation>Until the action, the desktop does not sleep, turn the screen off or lock it when left idle.
Sleeping by hand and closing the lid still work.</translation>
    </message>
    <message>
        <source>立即关机</source>
        <translation>Power off now</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>立即睡眠</source>
        <translation>Sleep now</translation>
    </message>
    <message>
        <source>立即休眠</source>
        <translation>Hibernate now</translation>
    </message>
    <message>
        <source>立即注销</source>
        <translation>Log out now</translation>
    </message>
    <message>
        <source>立即锁屏</source>
        <translation>Lock the screen now</translation>
    </message>
    <message>
        <source>计算机当时处于睡眠状态</source>
        <translation>the computer was asleep</translation>
    </message>
    <message>
        <source>本程序当时没有运行</source>
        <translation>the program was not running</translation>
    </message>
    <message>
        <source>系统时钟被调快，越过了这个时间</source>
        <translation>the clock was set forward past it</translation>
    </message>
    <message>
        <source>本程序当时停止了响应</source>
        <translation>the program was not responding</translation>
    </message>
    <message>
        <source>错过了 %1：%2</source>
        <translation>Missed %1: %2</translation>
    </message>
    <message>
        <source>把等待中的关机（或其他操作）延后这段时间，最多 12 小时：10m、1h 或 600。</source>
        <translation>Put the pending power-off (or other action) off by this long, at most 12 hours: 10m, 1h or 600.</translation>
    </message>
    <message>
        <source>--extend %1 不是 1 秒到 12 小时之间的时长（600、10m、1h、1:30:00）</source>
        <translation>--extend %1 is not a duration from 1 s to 12 hours (600, 10m, 1h, 1:30:00)</translation>
    </message>
    <message>
        <source>延后 10 分钟</source>
        <translation>Put off 10 minutes</translation>
    </message>
    <message>
        <source>没有可以延后的关机（或其他操作）</source>
        <translation>No power-off (or other action) to put off</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a run at a clock time, in the tray menu</comment>
        <translation>%2 at %1</translation>
    </message>
    <message>
        <source>%1 小时</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1后%2</source>
        <translation>%2 in %1</translation>
    </message>
    <message>
        <source>托盘菜单中的常用倒计时</source>
        <translation>Countdowns in the tray menu</translation>
    </message>
    <message>
        <source>以逗号分隔，最多 6 个；在托盘菜单中一键开始。</source>
        <translation>Separated by commas, at most 6; each starts in one click in the tray menu.</translation>
    </message>
    <message>
        <source>请填写 1 到 5999 之间的整数分钟，以逗号分隔，最多 6 个。</source>
        <translation>Whole minutes from 1 to 5999, separated by commas, at most 6.</translation>
    </message>
    <message>
        <source>分钟</source>
        <comment>the unit after the presets</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>桌面没有通知区域，托盘图标无法显示。窗口无处可恢复，所以没有最小化启动。</source>
        <translation>The desktop has no notification area, so the tray icon cannot be shown. A minimised window would have no way back, so the window was not started minimised.</translation>
    </message>
    <message>
        <source>无法写入 %1：程序的路径和数据文件夹的路径都含有 % 或控制字符，有的桌面在登录时无法启动</source>
        <translation>Cannot write %1: the program&apos;s path and the data folder&apos;s path both hold a % or a control character, which some desktops cannot start at login</translation>
    </message>
    <message>
        <source>报时</source>
        <translation>Spoken clock</translation>
    </message>
    <message>
        <source>一刻报时</source>
        <translation>Quarter hours</translation>
    </message>
    <message>
        <source>每小时 15 分和 45 分也报时</source>
        <translation>Also speak the time at a quarter past and a quarter to</translation>
    </message>
    <message>
        <source>免打扰时段</source>
        <translation>Quiet hours</translation>
    </message>
    <message>
        <source>此时段内不报时</source>
        <translation>No chime speaks in these hours</translation>
    </message>
    <message>
        <source>免打扰开始</source>
        <translation>Quiet hours start</translation>
    </message>
    <message>
        <source>免打扰结束</source>
        <translation>Quiet hours end</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>到时执行的操作：poweroff（关机，默认）、reboot（重启）、suspend（睡眠）、hibernate（休眠）、logout（注销）、lock（锁屏）或 stop-playback（停止播放：渐弱后暂停正在播放的媒体）。</source>
        <translation>What to do when the time comes: poweroff (the default), reboot, suspend, hibernate, logout, lock or stop-playback (fade out and pause the media that is playing).</translation>
    </message>
    <message>
        <source>用法：vintaro [选项]
%1：定时关机、倒时关机（或重启、睡眠、休眠、注销、锁屏、停止播放）与整点报时。

选项：
</source>
        <translation>Usage: vintaro [options]
%1: timed and countdown power-off (or restart, sleep, hibernate, log out, lock, stop playback), spoken time.

Options:
</translation>
    </message>
    <message>
        <source>--action %1 不是 poweroff、reboot、suspend、hibernate、logout、lock、stop-playback 之一</source>
        <translation>--action %1 is not one of poweroff, reboot, suspend, hibernate, logout, lock, stop-playback</translation>
    </message>
    <message>
        <source>（请在下面选项设置停止播放时间！）</source>
        <translation>(set when to stop playback below!)</translation>
    </message>
    <message>
        <source>等待 %1 结束后停止播放</source>
        <translation>Stop playback when %1 ends</translation>
    </message>
    <message>
        <source>等待到时停止播放</source>
        <translation>Waiting to stop playback</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Stop playback</translation>
    </message>
    <message>
        <source>秒停止播放!</source>
        <translation>s, fade out!</translation>
    </message>
    <message>
        <source>播放将在</source>
        <translation>Playback stops in</translation>
    </message>
    <message>
        <source>秒后停止！</source>
        <translation>seconds!</translation>
    </message>
    <message>
        <source>取消停止播放</source>
        <translation>Cancel stopping playback</translation>
    </message>
    <message>
        <source>将在 %1 后停止播放</source>
        <translation>Stopping playback in %1</translation>
    </message>
    <message>
        <source>无法停止播放</source>
        <translation>Cannot stop playback</translation>
    </message>
    <message>
        <source>播放器没有回应</source>
        <translation>No answer from the media players</translation>
    </message>
    <message>
        <source>播放器没有及时回应，播放可能仍在继续</source>
        <translation>The media players did not answer in time; playback may go on</translation>
    </message>
    <message>
        <source>播放器没有暂停</source>
        <translation>no player paused</translation>
    </message>
    <message>
        <source>没有停止播放的权限</source>
        <translation>not allowed to stop playback</translation>
    </message>
    <message>
        <source>有程序阻止停止播放</source>
        <translation>a program is blocking the stop of playback</translation>
    </message>
    <message>
        <source>播放器不支持暂停</source>
        <translation>the media player cannot pause</translation>
    </message>
    <message>
        <source>立即停止播放</source>
        <translation>Stop playback now</translation>
    </message>
    <message>
        <source>没有正在播放的媒体，无需停止</source>
        <translation>Nothing was playing, so there was nothing to stop</translation>
    </message>
    <message>
        <source>无人操作（没有键盘和鼠标输入）达这段时间后，警告一分钟，然后关机（或 --action 所选操作）。</source>
        <translation>Power off (or the --action) after no keyboard or pointer input for this long, following a minute&apos;s warning.</translation>
    </message>
    <message>
        <source>所有媒体播放器（MPRIS）停止或暂停达这段时间（默认 30s）后，警告一分钟，然后关机；没有播放器时先等待开始播放。</source>
        <translation>Power off after every media player (MPRIS) has been stopped or paused this long (default 30s), following a minute&apos;s warning; with no player, first wait for one to play.</translation>
    </message>
    <message>
        <source>CPU 总占用低于该百分比达这段时间（默认 5m）后，警告一分钟，然后关机：10%、10%:5m。</source>
        <translation>Power off after the total CPU use has been below this percentage this long (default 5m), following a minute&apos;s warning: 10%, 10%:5m.</translation>
    </message>
    <message>
        <source>网络收发（不含回环）低于每秒该字节数达这段时间（默认 5m）后，警告一分钟，然后关机：50K、1.5M:10m。以上四个条件可同时给出，全部同时满足才执行。</source>
        <translation>Power off after the bytes received and sent (loopback left out) have been below this rate this long (default 5m), following a minute&apos;s warning: 50K, 1.5M:10m. The four conditions may be given together; all must hold at once.</translation>
    </message>
    <message>
        <source>--when-idle %1 不是 1 秒到 99:59:59 之间的时长（90s、10m、1h）</source>
        <translation>--when-idle %1 is not a duration from 1 second to 99:59:59 (90s, 10m, 1h)</translation>
    </message>
    <message>
        <source>--when-media-stops %1 不是 1 秒到 99:59:59 之间的时长（30s、2m）</source>
        <translation>--when-media-stops %1 is not a duration from 1 second to 99:59:59 (30s, 2m)</translation>
    </message>
    <message>
        <source>--when-cpu-below %1 不是 1% 到 99% 之间的百分比加可选的时长（10%、10%:5m）</source>
        <translation>--when-cpu-below %1 is not a percentage from 1% to 99% with an optional duration (10%, 10%:5m)</translation>
    </message>
    <message>
        <source>--when-network-below %1 不是每秒字节数加可选的时长（50K、1.5M:10m）</source>
        <translation>--when-network-below %1 is not a rate in bytes per second with an optional duration (50K, 1.5M:10m)</translation>
    </message>
    <message>
        <source>--at、--in、--when-exits 与 --when-… 条件不能同时使用</source>
        <translation>--at, --in, --when-exits and the --when-… conditions cannot be used together</translation>
    </message>
    <message>
        <source>无人操作 %1</source>
        <translation>there is no input for %1</translation>
    </message>
    <message>
        <source>媒体播放结束</source>
        <translation>the media stop</translation>
    </message>
    <message>
        <source>CPU 空闲</source>
        <translation>the CPU is quiet</translation>
    </message>
    <message>
        <source>网络空闲</source>
        <translation>the network is quiet</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>媒体</source>
        <translation>media</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>network</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>读取中</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>已空闲 %1</source>
        <translation>idle for %1</translation>
    </message>
    <message>
        <source>正在播放</source>
        <translation>playing</translation>
    </message>
    <message>
        <source>没有播放器，等待开始播放</source>
        <translation>no player, waiting for one to play</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>当前 %1%</source>
        <translation>now %1%</translation>
    </message>
    <message>
        <source>当前 %1</source>
        <translation>now %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>等待%1后%2：%3</source>
        <translation>%2 when %1: %3</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无法得知多久无人操作：桌面没有提供空闲时间（GNOME、X11 或 org.freedesktop.ScreenSaver），无法开始</source>
        <translation>Cannot tell how long there has been no input: the desktop gives no idle time (GNOME, X11 or org.freedesktop.ScreenSaver); not started</translation>
    </message>
    <message>
        <source>无法读取%1，无法开始</source>
        <translation>Cannot read the %1; not started</translation>
    </message>
    <message>
        <source>请至少选择一个条件</source>
        <translation>Choose at least one condition</translation>
    </message>
    <message>
        <source>条件的写法有误（如 10m、30s、10%:5m、50K:5m）</source>
        <translation>A condition is not written as expected (e.g. 10m, 30s, 10%:5m, 50K:5m)</translation>
    </message>
    <message>
        <source>空闲时执行（默认）</source>
        <translation>When quiet (defaults)</translation>
    </message>
    <message>
        <source>无人操作达</source>
        <translation>No input for</translation>
    </message>
    <message>
        <source>媒体停止播放达</source>
        <translation>Media stopped for</translation>
    </message>
    <message>
        <source>CPU 低于（%:时长）</source>
        <translation>CPU below (%:duration)</translation>
    </message>
    <message>
        <source>网络低于（字节/秒:时长）</source>
        <translation>Network below (bytes/s:duration)</translation>
    </message>
    <message>
        <source>“%1”的写法有误，未更改（如 10m、30s、10%:5m、50K:5m）</source>
        <translation>“%1” is not written as expected and was not taken (e.g. 10m, 30s, 10%:5m, 50K:5m)</translation>
    </message>
    <message>
        <source>空闲时执行</source>
        <translation>When quiet</translation>
    </message>
    <message>
        <source>全部满足后警告一分钟，然后执行：</source>
        <translation>Once all of them hold, warn for a minute, then act:</translation>
    </message>
    <message>
        <source>开始等待</source>
        <translation>Start waiting</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>空闲时执行…</source>
        <translation>When quiet…</translation>
    </message>
</context>
</TS>
