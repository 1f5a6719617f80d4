<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>vintaro</name>
    <message>
        <source>定时关机</source>
        <translation>定時關機</translation>
    </message>
    <message>
        <source>倒时关机</source>
        <translation>倒時關機</translation>
    </message>
    <message>
        <source>正点报时</source>
        <translation>正點報時</translation>
    </message>
    <message>
        <source>半点报时</source>
        <translation>半點報時</translation>
    </message>
    <message>
        <source>时间设定：</source>
        <translation>時間設定：</translation>
    </message>
    <message>
        <source>（请在下面选项设置关机时间！）</source>
        <translation>（請在下面選項設定關機時間！）</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>时</source>
        <translation>時</translation>
    </message>
    <message>
        <source>分</source>
        <translation>分</translation>
    </message>
    <message>
        <source>秒关机!</source>
        <translation>秒關機!</translation>
    </message>
    <message>
        <source>选择撤销</source>
        <translation>選擇撤銷</translation>
    </message>
    <message>
        <source>执行操作</source>
        <translation>執行操作</translation>
    </message>
    <message>
        <source>系统将在</source>
        <translation>系統將在</translation>
    </message>
    <message>
        <source>秒后关机！</source>
        <translation>秒後關機！</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>打开Vintaro</source>
        <translation>開啟Vintaro</translation>
    </message>
    <message>
        <source>取消关机</source>
        <translation>取消關機</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>需要管理员授权</source>
        <translation>需要管理員授權</translation>
    </message>
    <message>
        <source>没有关机的权限</source>
        <translation>沒有關機的權限</translation>
    </message>
    <message>
        <source>有程序阻止关机</source>
        <translation>有程式阻止關機</translation>
    </message>
    <message>
        <source>系统登录服务不可用</source>
        <translation>系統登入服務不可用</translation>
    </message>
    <message>
        <source>系统总线不可用</source>
        <translation>系統總線不可用</translation>
    </message>
    <message>
        <source>关机请求被拒绝</source>
        <translation>關機請求被拒絕</translation>
    </message>
    <message>
        <source>（%1-%2-%3 ※ %4：%5：%6）</source>
        <translation>（%1-%2-%3 ※ %4：%5：%6）</translation>
    </message>
    <message>
        <source>版本号：KV%1</source>
        <translation>版本號：KV%1</translation>
    </message>
    <message>
        <source>将在 %1 后关机</source>
        <translation>將在 %1 後關機</translation>
    </message>
    <message>
        <source>关机请求没有回应</source>
        <translation>關機請求沒有回應</translation>
    </message>
    <message>
        <source>系统没有回应，关机请求可能仍在进行</source>
        <translation>系統沒有回應，關機請求可能仍在進行</translation>
    </message>
    <message>
        <source>无法关机</source>
        <translation>無法關機</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>桌面没有通知区域，托盘图标无法显示。最小化的窗口可从任务栏恢复。</source>
        <translation>桌面沒有通知區域，系統匣圖示無法顯示。最小化的視窗可從工作列還原。</translation>
    </message>
    <message>
        <source>启动时最小化到通知区域。</source>
        <translation>啟動時最小化到通知區域。</translation>
    </message>
    <message>
        <source>立即报时。</source>
        <translation>立即報時。</translation>
    </message>
    <message>
        <source>打印窗口控件的每一次变化和每一段开始播放的语音。</source>
        <translation>輸出視窗控制項的每一次變化和每一段開始播放的語音。</translation>
    </message>
    <message>
        <source>显示本帮助并退出。</source>
        <translation>顯示本說明並結束。</translation>
    </message>
    <message>
        <source>显示版本并退出。</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>（用法见 vintaro --help）</source>
        <translation>（用法見 vintaro --help）</translation>
    </message>
    <message>
        <source>未知选项 %1</source>
        <translation>未知選項 %1</translation>
    </message>
    <message>
        <source>选项缺少取值（%1）</source>
        <translation>選項缺少值（%1）</translation>
    </message>
    <message>
        <source>多余的参数 %1</source>
        <translation>多餘的參數 %1</translation>
    </message>
    <message>
        <source>--at %1 不是有效的时刻（HH:MM 或 HH:MM:SS）</source>
        <translation>--at %1 不是有效的時刻（HH:MM 或 HH:MM:SS）</translation>
    </message>
    <message>
        <source>--in %1 不是 1 秒到 99:59:59 之间的时长（90、90s、45m、1h30m、1:30:00）</source>
        <translation>--in %1 不是 1 秒到 99:59:59 之間的時長（90、90s、45m、1h30m、1:30:00）</translation>
    </message>
    <message>
        <source>在该时刻关机（或 --action 所选操作；今天，若已过则为明天）。</source>
        <translation>在該時刻關機（或 --action 所選操作；今天，若已過則為明天）。</translation>
    </message>
    <message>
        <source>在这段时间后关机（或 --action 所选操作）：90、90s、45m、1h30m 或 1:30:00。</source>
        <translation>在這段時間後關機（或 --action 所選操作）：90、90s、45m、1h30m 或 1:30:00。</translation>
    </message>
    <message>
        <source>在你的该进程结束 10 秒后关机（或 --action 所选操作；按进程号，或同名中最新的一个）。</source>
        <translation>在你的該程序結束 10 秒後關機（或 --action 所選操作；按 PID，或同名中最新的一個）。</translation>
    </message>
    <message>
        <source>取消等待中的关机（或其他操作）。</source>
        <translation>取消等待中的關機（或其他操作）。</translation>
    </message>
    <message>
        <source>照常运行，但到时只打印将要执行的操作而不真正执行。</source>
        <translation>照常運行，但到時只輸出將要執行的操作而不真正執行。</translation>
    </message>
    <message>
        <source>--when-exits %1 不是进程号或进程名</source>
        <translation>--when-exits %1 不是 PID 或程序名稱</translation>
    </message>
    <message>
        <source>程序结束时执行…</source>
        <translation>程式結束時執行…</translation>
    </message>
    <message>
        <source>到时执行</source>
        <translation>到時執行</translation>
    </message>
    <message>
        <source>程序结束时执行</source>
        <translation>程式結束時執行</translation>
    </message>
    <message>
        <source>等待结束的进程（进程号或进程名）：</source>
        <translation>等待結束的程序（PID 或程序名稱）：</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>系统不支持关机</source>
        <translation>系統不支援關機</translation>
    </message>
    <message>
        <source>（请在下面选项设置重启时间！）</source>
        <translation>（請在下面選項設定重新開機時間！）</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>重新開機</translation>
    </message>
    <message>
        <source>秒重启!</source>
        <translation>秒重新開機!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>reboot</comment>
        <translation>系統將在</translation>
    </message>
    <message>
        <source>秒后重启！</source>
        <translation>秒後重開機！</translation>
    </message>
    <message>
        <source>取消重启</source>
        <translation>取消重新開機</translation>
    </message>
    <message>
        <source>将在 %1 后重启</source>
        <translation>將在 %1 後重新開機</translation>
    </message>
    <message>
        <source>无法重启</source>
        <translation>無法重新開機</translation>
    </message>
    <message>
        <source>重启请求没有回应</source>
        <translation>重新開機請求沒有回應</translation>
    </message>
    <message>
        <source>系统没有回应，重启请求可能仍在进行</source>
        <translation>系統沒有回應，重新開機請求可能仍在進行</translation>
    </message>
    <message>
        <source>重启请求被拒绝</source>
        <translation>重新開機請求被拒絕</translation>
    </message>
    <message>
        <source>没有重启的权限</source>
        <translation>沒有重新開機的權限</translation>
    </message>
    <message>
        <source>有程序阻止重启</source>
        <translation>有程式阻止重新開機</translation>
    </message>
    <message>
        <source>系统不支持重启</source>
        <translation>系統不支援重新開機</translation>
    </message>
    <message>
        <source>（请在下面选项设置睡眠时间！）</source>
        <translation>（請在下面選項設定睡眠時間！）</translation>
    </message>
    <message>
        <source>睡眠</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>秒睡眠!</source>
        <translation>秒睡眠!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>suspend</comment>
        <translation>系統將在</translation>
    </message>
    <message>
        <source>秒后睡眠！</source>
        <translation>秒後睡眠！</translation>
    </message>
    <message>
        <source>取消睡眠</source>
        <translation>取消睡眠</translation>
    </message>
    <message>
        <source>将在 %1 后睡眠</source>
        <translation>將在 %1 後睡眠</translation>
    </message>
    <message>
        <source>无法睡眠</source>
        <translation>無法睡眠</translation>
    </message>
    <message>
        <source>睡眠请求没有回应</source>
        <translation>睡眠請求沒有回應</translation>
    </message>
    <message>
        <source>系统没有回应，睡眠请求可能仍在进行</source>
        <translation>系統沒有回應，睡眠請求可能仍在進行</translation>
    </message>
    <message>
        <source>睡眠请求被拒绝</source>
        <translation>睡眠請求被拒絕</translation>
    </message>
    <message>
        <source>没有睡眠的权限</source>
        <translation>沒有睡眠的權限</translation>
    </message>
    <message>
        <source>有程序阻止睡眠</source>
        <translation>有程式阻止睡眠</translation>
    </message>
    <message>
        <source>系统不支持睡眠</source>
        <translation>系統不支援睡眠</translation>
    </message>
    <message>
        <source>（请在下面选项设置休眠时间！）</source>
        <translation>（請在下面選項設定休眠時間！）</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>秒休眠!</source>
        <translation>秒休眠!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>hibernate</comment>
        <translation>系統將在</translation>
    </message>
    <message>
        <source>秒后休眠！</source>
        <translation>秒後休眠！</translation>
    </message>
    <message>
        <source>取消休眠</source>
        <translation>取消休眠</translation>
    </message>
    <message>
        <source>将在 %1 后休眠</source>
        <translation>將在 %1 後休眠</translation>
    </message>
    <message>
        <source>无法休眠</source>
        <translation>無法休眠</translation>
    </message>
    <message>
        <source>休眠请求没有回应</source>
        <translation>休眠請求沒有回應</translation>
    </message>
    <message>
        <source>系统没有回应，休眠请求可能仍在进行</source>
        <translation>系統沒有回應，休眠請求可能仍在進行</translation>
    </message>
    <message>
        <source>休眠请求被拒绝</source>
        <translation>休眠請求被拒絕</translation>
    </message>
    <message>
        <source>没有休眠的权限</source>
        <translation>沒有休眠的權限</translation>
    </message>
    <message>
        <source>有程序阻止休眠</source>
        <translation>有程式阻止休眠</translation>
    </message>
    <message>
        <source>系统不支持休眠</source>
        <translation>系統不支援休眠</translation>
    </message>
    <message>
        <source>（请在下面选项设置注销时间！）</source>
        <translation>（請在下面選項設定登出時間！）</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>秒注销!</source>
        <translation>秒登出!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>logout</comment>
        <translation>系統將在</translation>
    </message>
    <message>
        <source>秒后注销！</source>
        <translation>秒後登出！</translation>
    </message>
    <message>
        <source>取消注销</source>
        <translation>取消登出</translation>
    </message>
    <message>
        <source>将在 %1 后注销</source>
        <translation>將在 %1 後登出</translation>
    </message>
    <message>
        <source>无法注销</source>
        <translation>無法登出</translation>
    </message>
    <message>
        <source>注销请求没有回应</source>
        <translation>登出請求沒有回應</translation>
    </message>
    <message>
        <source>系统没有回应，注销请求可能仍在进行</source>
        <translation>系統沒有回應，登出請求可能仍在進行</translation>
    </message>
    <message>
        <source>注销请求被拒绝</source>
        <translation>登出請求被拒絕</translation>
    </message>
    <message>
        <source>没有注销的权限</source>
        <translation>沒有登出的權限</translation>
    </message>
    <message>
        <source>有程序阻止注销</source>
        <translation>有程式阻止登出</translation>
    </message>
    <message>
        <source>系统不支持注销</source>
        <translation>系統不支援登出</translation>
    </message>
    <message>
        <source>（请在下面选项设置锁屏时间！）</source>
        <translation>（請在下面選項設定鎖定屏幕時間！）</translation>
    </message>
    <message>
        <source>锁屏</source>
        <translation>鎖定屏幕</translation>
    </message>
    <message>
        <source>秒锁屏!</source>
        <translation>秒鎖定屏幕!</translation>
    </message>
    <message>
        <source>系统将在</source>
        <comment>lock</comment>
        <translation>屏幕將在</translation>
    </message>
    <message>
        <source>秒后锁屏！</source>
        <translation>秒後鎖定！</translation>
    </message>
    <message>
        <source>取消锁屏</source>
        <translation>取消鎖定屏幕</translation>
    </message>
    <message>
        <source>将在 %1 后锁屏</source>
        <translation>將在 %1 後鎖定屏幕</translation>
    </message>
    <message>
        <source>无法锁屏</source>
        <translation>無法鎖定屏幕</translation>
    </message>
    <message>
        <source>锁屏请求没有回应</source>
        <translation>鎖定屏幕請求沒有回應</translation>
    </message>
    <message>
        <source>系统没有回应，锁屏请求可能仍在进行</source>
        <translation>系統沒有回應，鎖定屏幕請求可能仍在進行</translation>
    </message>
    <message>
        <source>锁屏请求被拒绝</source>
        <translation>鎖定屏幕請求被拒絕</translation>
    </message>
    <message>
        <source>没有锁屏的权限</source>
        <translation>沒有鎖定屏幕的權限</translation>
    </message>
    <message>
        <source>有程序阻止锁屏</source>
        <translation>有程式阻止鎖定屏幕</translation>
    </message>
    <message>
        <source>系统不支持锁屏</source>
        <translation>系統不支援鎖定屏幕</translation>
    </message>
    <message>
        <source>进程 %1 属于其他用户</source>
        <translation>程序 %1 屬於其他用戶</translation>
    </message>
    <message>
        <source>无法等待进程 %1 结束</source>
        <translation>無法等待程序 %1 結束</translation>
    </message>
    <message>
        <source>找不到进程 %1</source>
        <translation>找不到程序 %1</translation>
    </message>
    <message>
        <source>等待 %1 结束后关机</source>
        <translation>等待 %1 結束後關機</translation>
    </message>
    <message>
        <source>等待 %1 结束后重启</source>
        <translation>等待 %1 結束後重新開機</translation>
    </message>
    <message>
        <source>等待 %1 结束后睡眠</source>
        <translation>等待 %1 結束後睡眠</translation>
    </message>
    <message>
        <source>等待 %1 结束后休眠</source>
        <translation>等待 %1 結束後休眠</translation>
    </message>
    <message>
        <source>等待 %1 结束后注销</source>
        <translation>等待 %1 結束後登出</translation>
    </message>
    <message>
        <source>等待 %1 结束后锁屏</source>
        <translation>等待 %1 結束後鎖定屏幕</translation>
    </message>
    <message>
        <source>无法删除 %1：%2</source>
        <translation>無法刪除 %1：%2</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>以默认设置启动，不读取也不保存设置。</source>
        <translation>以預設設定啟動，不讀取也不儲存設定。</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>登录时启动</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>%1 分钟</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>定时重复</source>
        <translation>定時重複</translation>
    </message>
    <message>
        <source>仅一次</source>
        <translation>僅一次</translation>
    </message>
    <message>
        <source>每天</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>按星期</source>
        <translation>按星期</translation>
    </message>
    <message>
        <source>语音</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>文件夹中与内置语音同名的 WAV 文件代替内置语音：</source>
        <translation>資料夾中與內置語音同名的 WAV 檔案代替內置語音：</translation>
    </message>
    <message>
        <source>打开语音文件夹</source>
        <translation>開啟語音資料夾</translation>
    </message>
    <message>
        <source>提前提醒</source>
        <translation>提前提醒</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>已恢复: %1</source>
        <translation>已恢復: %1</translation>
    </message>
    <message>
        <source>未恢复上次开机时的 %1</source>
        <translation>未恢復上次開機時的 %1</translation>
    </message>
    <message>
        <source>每天</source>
        <comment>choice</comment>
        <translation>每天</translation>
    </message>
    <message>
        <source>定时执行后，在选定的日子同一时刻再次执行。
对之后开始的定时生效。</source>
        <translation>定時執行後，在選定的日子同一時刻再次執行。
對之後開始的定時生效。</translation>
    </message>
    <message>
        <source>与 --at 一起：每天（daily）或在所列的星期几（mon,tue,wed,thu,fri,sat,sun）重复；once 只执行一次。</source>
        <translation>與 --at 一起：每天（daily）或在所列的星期幾（mon,tue,wed,thu,fri,sat,sun）重複；once 只執行一次。</translation>
    </message>
    <message>
        <source>--every %1 不是 daily、once 或 mon,tue,… 这样的星期列表</source>
        <translation>--every %1 不是 daily、once 或 mon,tue,… 這樣的星期列表</translation>
    </message>
    <message>
        <source>--every 只能与 --at 一起使用</source>
        <translation>--every 只能與 --at 一起使用</translation>
    </message>
    <message>
        <source>等待期间保持唤醒</source>
        <translation>等待期間保持喚醒</translation>
    </message>
    <message>
        <source>等待到时关机</source>
        <translation>等待到時關機</translation>
    </message>
    <message>
        <source>等待到时重启</source>
        <translation>等待到時重新開機</translation>
    </message>
    <message>
        <source>等待到时睡眠</source>
        <translation>等待到時睡眠</translation>
    </message>
    <message>
        <source>等待到时休眠</source>
        <translation>等待到時休眠</translation>
    </message>
    <message>
        <source>等待到时注销</source>
        <translation>等待到時登出</translation>
    </message>
    <message>
        <source>等待到时锁屏</source>
        <translation>等待到時鎖定屏幕</translation>
    </message>
    <message>
        <source>被 %1 阻止</source>
        <translation>被 %1 阻止</translation>
    </message>
    <message>
        <source>被 %1 阻止：%2</source>
        <translation>被 %1 阻止：%2</translation>
    </message>
    <message>
        <source>另有 %1 个程序</source>
        <translation>另有 %1 個程式</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>到时执行前，桌面不会因无人操作而睡眠、关闭屏幕或锁屏。
手动睡眠和合上笔记本照常有效。</source>
        <translation>到時執行前，桌面不會因無人操作而睡眠、關閉或鎖定屏幕。
手動睡眠和合上手提電腦照常有效。</translation>
    </message>
    <message>
        <source>立即关机</source>
        <translation>立即關機</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>立即重新開機</translation>
    </message>
    <message>
        <source>立即睡眠</source>
        <translation>立即睡眠</translation>
    </message>
    <message>
        <source>立即休眠</source>
        <translation>立即休眠</translation>
    </message>
    <message>
        <source>立即注销</source>
        <translation>立即登出</translation>
    </message>
    <message>
        <source>立即锁屏</source>
        <translation>立即鎖定屏幕</translation>
    </message>
    <message>
        <source>计算机当时处于睡眠状态</source>
        <translation>電腦當時處於睡眠狀態</translation>
    </message>
    <message>
        <source>本程序当时没有运行</source>
        <translation>本程式當時沒有運行</translation>
    </message>
    <message>
        <source>系统时钟被调快，越过了这个时间</source>
        <translation>系統時鐘被調快，越過了這個時間</translation>
    </message>
    <message>
        <source>本程序当时停止了响应</source>
        <translation>本程式當時沒有回應</translation>
    </message>
    <message>
        <source>错过了 %1：%2</source>
        <translation>錯過了 %1：%2</translation>
    </message>
    <message>
        <source>把等待中的关机（或其他操作）延后这段时间，最多 12 小时：10m、1h 或 600。</source>
        <translation>把等待中的關機（或其他操作）延後這段時間，最多 12 小時：10m、1h 或 600。</translation>
    </message>
    <message>
        <source>--extend %1 不是 1 秒到 12 小时之间的时长（600、10m、1h、1:30:00）</source>
        <translation>--extend %1 不是 1 秒到 12 小時之間的時長（600、10m、1h、1:30:00）</translation>
    </message>
    <message>
        <source>延后 10 分钟</source>
        <translation>延後 10 分鐘</translation>
    </message>
    <message>
        <source>没有可以延后的关机（或其他操作）</source>
        <translation>沒有可以延後的關機（或其他操作）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a run at a clock time, in the tray menu</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 小时</source>
        <translation>%1 小時</translation>
    </message>
    <message>
        <source>%1后%2</source>
        <translation>%1後%2</translation>
    </message>
    <message>
        <source>托盘菜单中的常用倒计时</source>
        <translation>系統匣選單中的常用倒數計時</translation>
    </message>
    <message>
        <source>以逗号分隔，最多 6 个；在托盘菜单中一键开始。</source>
        <translation>以逗號分隔，最多 6 個；在系統匣選單中一鍵開始。</translation>
    </message>
    <message>
        <source>请填写 1 到 5999 之间的整数分钟，以逗号分隔，最多 6 个。</source>
        <translation>請填寫 1 到 5999 之間的整數分鐘，以逗號分隔，最多 6 個。</translation>
    </message>
    <message>
        <source>分钟</source>
        <comment>the unit after the presets</comment>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>桌面没有通知区域，托盘图标无法显示。窗口无处可恢复，所以没有最小化启动。</source>
        <translation>桌面沒有通知區域，系統匣圖示無法顯示。視窗無處可還原，所以沒有最小化啟動。</translation>
    </message>
    <message>
        <source>无法写入 %1：程序的路径和数据文件夹的路径都含有 % 或控制字符，有的桌面在登录时无法启动</source>
        <translation>無法寫入 %1：程式的路徑和數據資料夾的路徑都含有 % 或控制字符，有的桌面在登入時無法啟動</translation>
    </message>
    <message>
        <source>报时</source>
        <translation>報時</translation>
    </message>
    <message>
        <source>一刻报时</source>
        <translation>一刻報時</translation>
    </message>
    <message>
        <source>每小时 15 分和 45 分也报时</source>
        <translation>每小時 15 分和 45 分也報時</translation>
    </message>
    <message>
        <source>免打扰时段</source>
        <translation>免打擾時段</translation>
    </message>
    <message>
        <source>此时段内不报时</source>
        <translation>此時段內不報時</translation>
    </message>
    <message>
        <source>免打扰开始</source>
        <translation>免打擾開始</translation>
    </message>
    <message>
        <source>免打扰结束</source>
        <translation>免打擾結束</translation>
    </message>
    <message>
        <source>至</source>
        <translation>至</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>到时执行的操作：poweroff（关机，默认）、reboot（重启）、suspend（睡眠）、hibernate（休眠）、logout（注销）、lock（锁屏）或 stop-playback（停止播放：渐弱后暂停正在播放的媒体）。</source>
        <translation>到時執行的操作：poweroff（關機，預設）、reboot（重新開機）、suspend（睡眠）、hibernate（休眠）、logout（登出）、lock（鎖定屏幕）或 stop-playback（停止播放：漸弱後暫停正在播放的媒體）。</translation>
    </message>
    <message>
        <source>用法：vintaro [选项]
%1：定时关机、倒时关机（或重启、睡眠、休眠、注销、锁屏、停止播放）与整点报时。

选项：
</source>
        <translation>用法：vintaro [選項]
%1：定時關機、倒時關機（或重新開機、睡眠、休眠、登出、鎖定屏幕、停止播放）與整點報時。

選項：
</translation>
    </message>
    <message>
        <source>--action %1 不是 poweroff、reboot、suspend、hibernate、logout、lock、stop-playback 之一</source>
        <translation>--action %1 不是 poweroff、reboot、suspend、hibernate、logout、lock、stop-playback 之一</translation>
    </message>
    <message>
        <source>（请在下面选项设置停止播放时间！）</source>
        <translation>（請在下面選項設定停止播放時間！）</translation>
    </message>
    <message>
        <source>等待 %1 结束后停止播放</source>
        <translation>等待 %1 結束後停止播放</translation>
    </message>
    <message>
        <source>等待到时停止播放</source>
        <translation>等待到時停止播放</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>秒停止播放!</source>
        <translation>秒停止播放!</translation>
    </message>
    <message>
        <source>播放将在</source>
        <translation>播放將在</translation>
    </message>
    <message>
        <source>秒后停止！</source>
        <translation>秒後停止！</translation>
    </message>
    <message>
        <source>取消停止播放</source>
        <translation>取消停止播放</translation>
    </message>
    <message>
        <source>将在 %1 后停止播放</source>
        <translation>將在 %1 後停止播放</translation>
    </message>
    <message>
        <source>无法停止播放</source>
        <translation>無法停止播放</translation>
    </message>
    <message>
        <source>播放器没有回应</source>
        <translation>播放器沒有回應</translation>
    </message>
    <message>
        <source>播放器没有及时回应，播放可能仍在继续</source>
        <translation>播放器沒有及時回應，播放可能仍在繼續</translation>
    </message>
    <message>
        <source>播放器没有暂停</source>
        <translation>播放器沒有暫停</translation>
    </message>
    <message>
        <source>没有停止播放的权限</source>
        <translation>沒有停止播放的權限</translation>
    </message>
    <message>
        <source>有程序阻止停止播放</source>
        <translation>有程式阻止停止播放</translation>
    </message>
    <message>
        <source>播放器不支持暂停</source>
        <translation>播放器不支援暫停</translation>
    </message>
    <message>
        <source>立即停止播放</source>
        <translation>立即停止播放</translation>
    </message>
    <message>
        <source>没有正在播放的媒体，无需停止</source>
        <translation>沒有正在播放的媒體，無需停止</translation>
    </message>
    <message>
        <source>无人操作（没有键盘和鼠标输入）达这段时间后，警告一分钟，然后关机（或 --action 所选操作）。</source>
        <translation>無人操作（沒有鍵盤和鼠標輸入）達這段時間後，警告一分鐘，然後關機（或 --action 所選操作）。</translation>
    </message>
    <message>
        <source>所有媒体播放器（MPRIS）停止或暂停达这段时间（默认 30s）后，警告一分钟，然后关机；没有播放器时先等待开始播放。</source>
        <translation>所有媒體播放器（MPRIS）停止或暫停達這段時間（預設 30s）後，警告一分鐘，然後關機；沒有播放器時先等待開始播放。</translation>
    </message>
    <message>
        <source>CPU 总占用低于该百分比达这段时间（默认 5m）后，警告一分钟，然后关机：10%、10%:5m。</source>
        <translation>CPU 總佔用低於該百分比達這段時間（預設 5m）後，警告一分鐘，然後關機：10%、10%:5m。</translation>
    </message>
    <message>
        <source>网络收发（不含回环）低于每秒该字节数达这段时间（默认 5m）后，警告一分钟，然后关机：50K、1.5M:10m。以上四个条件可同时给出，全部同时满足才执行。</source>
        <translation>網絡收發（不含迴環）低於每秒該字節數達這段時間（預設 5m）後，警告一分鐘，然後關機：50K、1.5M:10m。以上四個條件可同時給出，全部同時滿足才執行。</translation>
    </message>
    <message>
        <source>--when-idle %1 不是 1 秒到 99:59:59 之间的时长（90s、10m、1h）</source>
        <translation>--when-idle %1 不是 1 秒到 99:59:59 之間的時長（90s、10m、1h）</translation>
    </message>
    <message>
        <source>--when-media-stops %1 不是 1 秒到 99:59:59 之间的时长（30s、2m）</source>
        <translation>--when-media-stops %1 不是 1 秒到 99:59:59 之間的時長（30s、2m）</translation>
    </message>
    <message>
        <source>--when-cpu-below %1 不是 1% 到 99% 之间的百分比加可选的时长（10%、10%:5m）</source>
        <translation>--when-cpu-below %1 不是 1% 到 99% 之間的百分比加可選的時長（10%、10%:5m）</translation>
    </message>
    <message>
        <source>--when-network-below %1 不是每秒字节数加可选的时长（50K、1.5M:10m）</source>
        <translation>--when-network-below %1 不是每秒字節數加可選的時長（50K、1.5M:10m）</translation>
    </message>
    <message>
        <source>--at、--in、--when-exits 与 --when-… 条件不能同时使用</source>
        <translation>--at、--in、--when-exits 與 --when-… 條件不能同時使用</translation>
    </message>
    <message>
        <source>无人操作 %1</source>
        <translation>無人操作 %1</translation>
    </message>
    <message>
        <source>媒体播放结束</source>
        <translation>媒體播放結束</translation>
    </message>
    <message>
        <source>CPU 空闲</source>
        <translation>CPU 空閒</translation>
    </message>
    <message>
        <source>网络空闲</source>
        <translation>網絡空閒</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>媒体</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>網絡</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>读取中</source>
        <translation>讀取中</translation>
    </message>
    <message>
        <source>已空闲 %1</source>
        <translation>已空閒 %1</translation>
    </message>
    <message>
        <source>正在播放</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>没有播放器，等待开始播放</source>
        <translation>沒有播放器，等待開始播放</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>当前 %1%</source>
        <translation>當前 %1%</translation>
    </message>
    <message>
        <source>当前 %1</source>
        <translation>當前 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>等待%1后%2：%3</source>
        <translation>等待%1後%2：%3</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>无法得知多久无人操作：桌面没有提供空闲时间（GNOME、X11 或 org.freedesktop.ScreenSaver），无法开始</source>
        <translation>無法得知多久無人操作：桌面沒有提供空閒時間（GNOME、X11 或 org.freedesktop.ScreenSaver），無法開始</translation>
    </message>
    <message>
        <source>无法读取%1，无法开始</source>
        <translation>無法讀取%1，無法開始</translation>
    </message>
    <message>
        <source>请至少选择一个条件</source>
        <translation>請至少選擇一個條件</translation>
    </message>
    <message>
        <source>条件的写法有误（如 10m、30s、10%:5m、50K:5m）</source>
        <translation>條件的寫法有誤（如 10m、30s、10%:5m、50K:5m）</translation>
    </message>
    <message>
        <source>空闲时执行（默认）</source>
        <translation>空閒時執行（預設）</translation>
    </message>
    <message>
        <source>无人操作达</source>
        <translation>無人操作達</translation>
    </message>
    <message>
        <source>媒体停止播放达</source>
        <translation>媒體停止播放達</translation>
    </message>
    <message>
        <source>CPU 低于（%:时长）</source>
        <translation>CPU 低於（%:時長）</translation>
    </message>
    <message>
        <source>网络低于（字节/秒:时长）</source>
        <translation>網絡低於（字節/秒:時長）</translation>
    </message>
    <message>
        <source>“%1”的写法有误，未更改（如 10m、30s、10%:5m、50K:5m）</source>
        <translation>“%1”的寫法有誤，未更改（如 10m、30s、10%:5m、50K:5m）</translation>
    </message>
    <message>
        <source>空闲时执行</source>
        <translation>空閒時執行</translation>
    </message>
    <message>
        <source>全部满足后警告一分钟，然后执行：</source>
        <translation>全部滿足後警告一分鐘，然後執行：</translation>
    </message>
    <message>
        <source>开始等待</source>
        <translation>開始等待</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>空闲时执行…</source>
        <translation>空閒時執行…</translation>
    </message>
</context>
</TS>
