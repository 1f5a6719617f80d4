#include <array>
#include <utility>

#include "core/text.h"
#include "shutdown/shutdown.h"
#include "speech/announce.h"

namespace vintaro {
namespace {

constexpr int kPowerOff = 1;

// logind's error names, and what each means for the user.
constexpr std::string_view kUnderWay = "org.freedesktop.login1.OperationInProgress";
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kReasons{{
    {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", "需要管理员授权"},
    {"org.freedesktop.DBus.Error.AccessDenied", "没有关机的权限"},
    {"org.freedesktop.login1.BlockedByInhibitorLock", "有程序阻止关机"},
    {"org.freedesktop.DBus.Error.ServiceUnknown", "系统登录服务不可用"},
    {"org.freedesktop.DBus.Error.NameHasNoOwner", "系统登录服务不可用"},
    {"org.freedesktop.DBus.Error.NoReply", "系统登录服务没有响应"},
    {"org.freedesktop.DBus.Error.Timeout", "系统登录服务没有响应"},
    {"org.freedesktop.DBus.Error.Disconnected", "系统总线不可用"},
}};

}  // namespace

std::string refusalText(const PowerOffReply& reply) {
    if (reply.accepted() || reply.error == kUnderWay) return {};
    std::string_view reason = "关机请求被拒绝";
    for (const auto& [error, text] : kReasons)
        if (reply.error == error) reason = text;
    return concatTexts(reason, "（", reply.message.empty() ? reply.error : reply.message, "）");
}

void onPowerOffReply(Platform& platform, RunState& run, const PowerOffReply& reply) {
    const std::string refusal = refusalText(reply);
    if (refusal.empty()) {
        run.powerOffAccepted = true;
        return;
    }
    if (std::exchange(run.refusalTold, true)) return;
    platform.tellUser("无法关机", refusal);
}

// The one way to the power-off request, for the trigger and for a timed run catching up. Once the system
// has taken the request, the run asks no more; a refused request is asked again on every tick.
void requestPowerOff(Form& form, Platform& platform, const RunState& run) {
    form.stop(targetTimer);
    if (!run.powerOffAccepted) platform.shutdownSystem(kPowerOff, true);
}

// Speaks the time on the full hour, then powers off once the notice label reads "( 1 )". The
// announcement runs on by itself through its pauses while this tick's check is made at once: the label
// reads "( 1 )" for one second only, so a check that waited for the speech would miss a power-off due
// on the hour.
void chimeTick(Form& form, Platform& platform, Routines& routines, RunState& run) {
    const DateTime now = platform.nowDateTime();
    if (form.checked(hourlyChimeBox) && now.minute == 0 && now.second == 0)
        routines.spawn(Routine::announcement, announceNow(platform));

    if (form.text(noticeLabel) == bracketed(1)) requestPowerOff(form, platform, run);
}

void halfHourTick(Form& form, Platform& platform, Routines& routines) {
    const DateTime now = platform.nowDateTime();
    if (form.checked(halfHourChimeBox) && now.minute == 30 && now.second == 0)
        routines.spawn(Routine::announcement, announceNow(platform));
}

void stopShutdown(Form& form) {
    form.stop(countdownTimer);
    form.stop(targetTimer);
    form.stop(hourlyChimeTimer);
}

}  // namespace vintaro
