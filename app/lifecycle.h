#pragma once

#include "shutdown/state.h"

namespace vintaro {

// The start-up routine. The program has nothing to prepare before its window exists.
void startUp();

// The exit clean-up: releases the countdown's texts where they are set.
void atExit(CountdownState& cd);

}  // namespace vintaro
