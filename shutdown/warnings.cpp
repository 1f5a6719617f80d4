#include <charconv>

#include "core/text.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

// Seconds before the power-off request at which the user is warned.
constexpr int kWarnings[] = {300, 60, 10};

std::string twoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + toText(n); }

}  // namespace

std::optional<std::int64_t> secondsLeft(std::string_view notice) {
    constexpr std::string_view open = "( ", close = " )";
    if (!notice.starts_with(open) || !notice.ends_with(close)) return std::nullopt;
    const std::string_view digits = notice.substr(open.size(), notice.size() - open.size() - close.size());
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

std::string clockDuration(std::int64_t seconds) {
    return concatTexts(toText(seconds / 3600), ":", twoDigits(seconds / 60 % 60), ":", twoDigits(seconds % 60));
}

void warnBeforePowerOff(const Form& form, Platform& platform, RunState& run) {
    const std::optional<std::int64_t> left = secondsLeft(form.text(noticeLabel));
    if (!run.active || !left || *left <= 0 || run.powerOffAccepted) return;
    if (!run.firstLeft) run.firstLeft = left;
    // The nearest warning the count has reached, if it was still ahead when the run started and has not
    // been given yet. A count that jumps over several (a clock set forward) gives only the nearest.
    std::optional<int> due;
    for (int at : kWarnings)
        if (*left <= at && *run.firstLeft > at && (!run.lastWarning || at < *run.lastWarning)) due = at;
    if (!due) return;
    run.lastWarning = due;
    platform.warn(concatTexts("将在 ", clockDuration(*left), " 后关机"));
}

}  // namespace vintaro
