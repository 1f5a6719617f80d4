#include "shutdown/shutdown.h"
#include "speech/announce.h"

namespace vintaro {
namespace {

constexpr int kPowerOff = 1;

// The current time, spoken.
Task speakTheTime(Platform& platform) {
    std::string timeText;
    co_await announceTime(platform, timeText);
}

}  // namespace

// Speaks the time on the full hour, then powers off once the notice label reads "( 1 )". The
// announcement runs on by itself through its pauses while this tick's check is made at once: the label
// reads "( 1 )" for one second only, so a check that waited for the speech would miss a power-off due
// on the hour.
void chimeTick(Form& form, Platform& platform, Routines& routines) {
    const DateTime now = platform.nowDateTime();
    if (form.checked(选择框_正点报时) && now.minute == 0 && now.second == 0)
        routines.spawn(Routine::announcement, speakTheTime(platform));

    if (form.text(透明标签_提示关机) == bracketed(1)) {
        form.stop(时钟_Z);
        platform.shutdownSystem(kPowerOff, true);
    }
}

}  // namespace vintaro
