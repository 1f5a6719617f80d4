#include "app/app.h"
#include "app/text.h"
#include "shutdown/shutdown.h"
#include "speech/announce.h"

namespace vintaro {

namespace {
constexpr int kPowerOff = 1;
}

Task chimeTick(App& app) {
    const DateTime now = app.platform.nowDateTime();
    // The announcement pauses between clips while later ticks go on; a clock set back into second 0
    // during one does not start a second voice over it.
    if (app.form.checked(选择框_正点报时) && now.minute == 0 && now.second == 0 && !app.announcing) {
        app.announcing = true;
        std::string timeText;
        co_await announceTime(app.platform, timeText);
        app.announcing = false;
    }

    const std::string trigger = concatTexts("( ", toText(1), " )");
    if (app.form.text(透明标签_提示关机) == trigger) {
        app.form.set(时钟_Z, Prop::interval, 0);
        app.platform.shutdownSystem(kPowerOff, true);
    }
}

}  // namespace vintaro
