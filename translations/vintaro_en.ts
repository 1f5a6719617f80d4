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
</context>
</TS>
