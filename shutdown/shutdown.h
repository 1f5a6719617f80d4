#pragma once
// Shutdown scheduling: the countdown and target-time engines, the buttons and boxes that drive them,
// and the once-a-second trigger that powers the machine off.

#include <string>

namespace vintaro {

class App;
class Form;
struct CountdownState;

// "( N )": the notice label's text, and what the trigger compares it with.
std::string bracketed(std::int64_t n);

// Countdown shutdown (倒时关机): counts the duration in the three fields down once a second.
void startCountdown(Form& form, CountdownState& cd);
void countdownTick(Form& form, CountdownState& cd);

// Timed shutdown (定时关机): shows the seconds until the clock time in the three fields.
void targetTick(App& app);

void onTimedModeClick(Form& form);
void onCountdownModeClick(Form& form);
void onExecuteClick(App& app);
void onCancelClick(Form& form);

// Speaks the time on the full hour, and powers off once the notice label reads "( 1 )".
void chimeTick(App& app);

}  // namespace vintaro
