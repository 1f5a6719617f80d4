#include "speech/announce.h"

#include <string_view>
#include <vector>

#include "core/text.h"
#include "speech/clips.h"

namespace vintaro {
namespace {

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t begin = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, begin)) {
        fields.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
    fields.push_back(text.substr(begin));
    return fields;
}

// The clip for a digit, or none when the clock hands us something the recordings don't cover.
template <std::size_t N>
const Clip* pick(const std::array<Clip, N>& clips, int i) {
    if (i < 0 || i >= static_cast<int>(N) || clips[i].resource.empty()) return nullptr;
    return &clips[i];
}

// Reads a two-digit number as tens then units: 十 三, 二十, 四十 七. Other lengths have no reading.
Task speakTensAndUnits(Platform& platform, int n, int pauseAfterUnits) {
    const std::string digits = toText(n);
    if (digits.size() != 2) co_return;
    const int tens = digits.front() - '0';
    const int units = digits.back() - '0';
    if (const Clip* clip = pick(clipTens, tens)) {
        platform.playClip(*clip);
        co_await platform.pauseMs(tens > 1 ? 1000 : 800);
    }
    if (units != 0) {
        platform.playClip(clipDigit[units]);
        co_await platform.pauseMs(pauseAfterUnits);
    }
}

}  // namespace

Task announceTime(Platform& platform, std::string& timeText) {
    if (timeText.empty()) timeText = dateTimeText(platform.nowDateTime());
    for (std::string_view unit : {"年", "月", "日", "时", "分", "秒"}) replaceAll(timeText, unit, "\\");
    const std::vector<std::string> fields = splitAt(timeText, '\\');

    platform.playClip(clipIntroA);
    co_await platform.pauseMs(500);
    platform.playClip(clipIntroB);
    co_await platform.pauseMs(2000);

    for (std::size_t position = 1; position <= fields.size(); ++position) {
        const int value = truncToInt(toNumber(fields[position - 1]));
        if (position == 4) co_await speakHour(platform, value);
        if (position == 5) co_await speakMinute(platform, value);
    }
}

Task announceNow(Platform& platform) {
    std::string timeText;
    co_await announceTime(platform, timeText);
}

Task speakHour(Platform& platform, int n) {
    if (n >= 10) {
        co_await speakTensAndUnits(platform, n, 500);
    } else if (const Clip* digit = pick(clipDigit, n)) {
        platform.playClip(*digit);
        co_await platform.pauseMs(500);
    }
    platform.playClip(clipHourWord);
    co_await platform.pauseMs(500);
}

// Minutes below ten are read with a leading zero: 零 五.
Task speakMinute(Platform& platform, int n) {
    if (n >= 10) {
        co_await speakTensAndUnits(platform, n, 800);
    } else if (const Clip* digit = pick(clipDigit, n)) {
        platform.playClip(clipDigit[0]);
        co_await platform.pauseMs(500);
        platform.playClip(*digit);
        co_await platform.pauseMs(500);
    }
    // No pause after the last word: the announcement ends while it is still being spoken.
    platform.playClip(clipMinuteWord);
}

}  // namespace vintaro
