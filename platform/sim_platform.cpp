// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "platform/sim_platform.h"

#include <algorithm>

namespace vintaro {

// Carries out the platform interface on a virtual clock, so a test decides when time passes and
// reads afterwards what the program asked for. The one wake, the paused coroutines and the delayed
// replies wait with due times on that clock, and advanceTo moves it from one to the next. jumpTo
// moves the clock without running them, which stands for a clock change or a sleep. Requests,
// sounds and other calls are recorded as they come.
SimPlatform::SimPlatform(LocalMs start) : now_(start) {}

void SimPlatform::wakeAt(LocalMs at, std::function<void()> wake) {
    // A wake still pending is overwritten, so there is at most one. With lateness giving 30, a
    // wake asked for at 1000 comes at 1030.
    wake_ = {at + (lateness ? lateness() : 0), std::move(wake)};
    wakeOrder_ = order_++;
}

void SimPlatform::resumeAfter(int ms, std::coroutine_handle<> paused) {
    // A pause right after a clip is stored with that clip: a word played at 1000 and a 500 ms
    // pause begun at 1000 make one entry. Otherwise the pause gets its own entry with an empty
    // word.
    if (!sounds.empty() && sounds.back().at == now_ && sounds.back().pauseAfterMs == 0 && !sounds.back().word.empty())
        sounds.back().pauseAfterMs = ms;
    else
        sounds.push_back({now_, "", ms});
    calls.push_back("pause " + std::to_string(ms));
    resumes_.push_back({now_ + ms, order_++, paused, {}, {}});
}

void SimPlatform::playClip(const Clip& clip) { sounds.push_back({now_, std::string(clip.word), 0}); }

void SimPlatform::removeTrayIcon() { calls.emplace_back("removeTrayIcon"); }

void SimPlatform::popupMenu() { calls.emplace_back("popupMenu"); }

namespace {

// Indexed by the enum's value, so the names must keep the order of the enumerators.
constexpr std::string_view kOutcomes[] = {"accepted", "underWay", "refused", "noAnswer"};
constexpr std::string_view kRefusals[] = {"other",          "needsAuthorisation", "notPermitted", "inhibited",
                                          "serviceUnavailable", "busUnavailable",   "unsupported", "nothingPlaying"};

constexpr std::string_view kActionNames[] = {"powerOff", "reboot", "suspend", "hibernate", "logout", "lock", "stopPlayback"};

}  // namespace

void SimPlatform::requestAction(Action action) {
    if (action == Action::powerOff) powerOffs.push_back(now_);
    requests.emplace_back(now_, action);
    calls.push_back("request " + std::string(kActionNames[static_cast<int>(action)]));
    ++requestsPending_;
    Answer a = answer ? answer() : Answer{};
    // A reply due at 40,000 ms or later, or never, becomes noAnswer at 40,000; one due at 39,999
    // still arrives as given.
    if (!a.afterMs || *a.afterMs >= kRequestTimeoutMs) a = {{Outcome::noAnswer, Refusal::other, {}}, kRequestTimeoutMs};
    if (*a.afterMs == 0) {
        // Counted down before the call, since the handler may make a new request.
        --requestsPending_;
        if (actionReplied) actionReplied(a.reply);
    } else {
        resumes_.push_back({now_ + *a.afterMs, order_++, {}, a.reply, action});
    }
}

// As on the desktop: a stop of playback still fading is called off, and answers at once (a refusal,
// which the run that called it off no longer looks at); a request of the system goes on.
void SimPlatform::withdrawRequest() {
    calls.emplace_back("withdraw request");
    for (Pending& p : resumes_)
        if (p.reply && p.action == Action::stopPlayback) {
            // The reply leaves with the next advanceTo, not from inside this call.
            p.due = now_;
            p.reply = ActionReply{Outcome::refused, Refusal::other, {}};
        }
}

void SimPlatform::tellTrouble(Action, const ActionReply& reply) {
    std::string told = "tell " + std::string(kOutcomes[static_cast<int>(reply.outcome)]);
    if (reply.outcome == Outcome::refused) told += " " + std::string(kRefusals[static_cast<int>(reply.refusal)]);
    if (!reply.detail.empty()) told += ": " + reply.detail;
    calls.push_back(told);
}

ProcessFound SimPlatform::findProcess(std::string_view target) {
    // A target of digits alone is matched as an id only, never as a name.
    const bool byPid = !target.empty() && target.find_first_not_of("0123456789") == std::string_view::npos;
    bool othersOnly = false;
    // Searched from the back, so the last added of several matches wins. Another user's process is
    // passed over and decides the error only if none of ours matches.
    for (auto p = processes.rbegin(); p != processes.rend(); ++p) {
        if (byPid ? std::to_string(p->pid) != target : p->name != target) continue;
        if (p->ours) return {p->pid, ProcessError::none, p->name};
        othersOnly = true;
    }
    return {0, othersOnly ? ProcessError::otherUser : ProcessError::notFound, {}};
}

bool SimPlatform::watchProcess(ProcessId pid, std::function<void()> ended) {
    calls.push_back("watch " + std::to_string(pid));
    watch_ = {pid, std::move(ended)};
    // The watch is already set, so for an absent process `ended` runs before this returns.
    if (std::ranges::none_of(processes, [pid](const Process& p) { return p.pid == pid; })) endProcess(pid);
    return true;
}

void SimPlatform::endProcess(ProcessId pid) {
    std::erase_if(processes, [pid](const Process& p) { return p.pid == pid; });
    if (watch_ && watch_->first == pid) {
        auto ended = std::move(watch_->second);
        // Cleared before the call, so that the handler can set a new watch without losing it here.
        watch_.reset();
        ended();
    }
}

void SimPlatform::endProgram() {
    ended = true;
    calls.emplace_back("endProgram");
}

void SimPlatform::jumpTo(LocalMs to) {
    // Due times move with the clock, so each wait keeps its remaining length: at 1000 with a wake
    // due at 1500, a jump to 9000 makes it due at 9500. The monotonic clock stays put.
    const LocalMs shift = to - now_;
    if (wake_) wake_->first += shift;
    for (Pending& p : resumes_) p.due += shift;
    now_ = to;
}

void SimPlatform::setClock(LocalMs to) {
    jumpTo(to);
    if (clockChanged) clockChanged();
}

void SimPlatform::suspend(std::int64_t ms) {
    if (sleeping) sleeping();
    jumpTo(now_ + ms);
    if (woke) woke(ms);
}

void SimPlatform::tellMissed(const MissedRun& missed) {
    missedRuns.emplace_back(now_, missed);
    calls.push_back("tell missed");
}

void SimPlatform::takeMissedOffer() {
    if (!missedRuns.empty() && !missedRuns.back().second.repeats && missedActionTaken)
        missedActionTaken(missedRuns.back().second.action);
}

void SimPlatform::cancelPending() {
    // Drops delayed replies along with the pauses; the coroutine handles are forgotten, not
    // destroyed.
    wake_.reset();
    resumes_.clear();
}

std::optional<SimPlatform::Pending> SimPlatform::nextDue() const {
    std::optional<Pending> next;
    auto earlier = [](const Pending& a, const Pending& b) {
        // Entries due at the same moment run in the order they were asked for.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    };
    if (wake_) next = Pending{wake_->first, wakeOrder_, {}, {}, {}};
    for (const Pending& p : resumes_)
        if (!next || earlier(p, *next)) next = p;
    return next;
}

void SimPlatform::advanceTo(LocalMs until) {
    // Looked up afresh each time, because a handler may add, replace or cancel entries.
    while (auto next = nextDue()) {
        if (next->due > until || ended) break;
        monotonic_ += std::max<LocalMs>(0, next->due - now_);
        now_ = std::max(now_, next->due);
        if (next->paused || next->reply) {
            // Removed before it runs, as the resumed code may add to resumes_; `next` is a copy
            // and stays valid.
            std::erase_if(resumes_, [&](const Pending& p) { return p.order == next->order; });
            if (next->paused) next->paused.resume();
            if (next->reply) {
                --requestsPending_;
                if (actionReplied) actionReplied(*next->reply);
            }
        } else {
            auto wake = std::move(wake_->second);
            // Emptied first, so a wakeAt made inside the handler survives.
            wake_.reset();
            ++wakeups;
            wake();
        }
    }
    monotonic_ += std::max<LocalMs>(0, until - now_);
    now_ = std::max(now_, until);
}

std::vector<std::pair<std::string, int>> SimPlatform::clipsSince(LocalMs from) const {
    std::vector<std::pair<std::string, int>> clips;
    for (const Sound& s : sounds)
        if (s.at >= from && !s.word.empty()) clips.emplace_back(s.word, s.pauseAfterMs);
    return clips;
}

std::optional<ConditionKind> SimPlatform::startSampling(const std::vector<Condition>& conditions) {
    // Checked before anything changes, so a refused start leaves the sampling state as it was.
    for (const Condition& c : conditions)
        for (ConditionKind kind : cannotSample)
            if (c.kind == kind) return kind;
    samplingFor = conditions;
    ++samplingStarts;
    calls.emplace_back("start sampling");
    return std::nullopt;
}

void SimPlatform::stopSampling() {
    if (samplingFor) calls.emplace_back("stop sampling");
    samplingFor.reset();
}

void SimPlatform::feed(const Sample& sample) {
    if (!samplingFor || !sampled) return;
    // Returns straight after delivering, since the handler may stop sampling and so end the list
    // being walked.
    for (const Condition& c : *samplingFor)
        if (c.kind == sample.kind) return sampled(sample);
}

}  // namespace vintaro
