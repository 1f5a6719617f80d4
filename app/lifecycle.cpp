/*
 * Nothing is prepared at start; at exit the countdown's three texts are reset.
 */
#include "app/lifecycle.h"

namespace vintaro {

void startUp() {}

void atExit(CountdownState& cd) {
    cd.cdHourText.reset();
    cd.cdMinuteText.reset();
    cd.cdSecondText.reset();
}

}  // namespace vintaro
