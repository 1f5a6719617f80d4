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
        <source>在该时刻关机（今天；若已过则为明天）。</source>
        <translation>Power off at this time of day (today, or tomorrow once it has passed).</translation>
    </message>
    <message>
        <source>在这段时间后关机：90、90s、45m、1h30m 或 1:30:00。</source>
        <translation>Power off after this long: 90, 90s, 45m, 1h30m or 1:30:00.</translation>
    </message>
    <message>
        <source>取消等待中的关机。</source>
        <translation>Cancel the pending power-off.</translation>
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
        <source>照常运行，但在关机时只打印一行而不真正关机。</source>
        <translation>Run normally, but print a line instead of powering the computer off.</translation>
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
        <source>用法：vintaro [选项]
%1：定时关机、倒时关机与整点报时。

选项：
</source>
        <translation>Usage: vintaro [options]
%1: timed and countdown power-off, spoken time.

Options:
</translation>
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
        <source>--at 与 --in 不能同时使用</source>
        <translation>--at and --in cannot be used together</translation>
    </message>
</context>
</TS>
