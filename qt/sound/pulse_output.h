// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The PulseAudio output's way to the server: the libpulse-simple calls it makes, loaded with dlopen on
// the first clip. The output can be made on another set of them (the tests record the calls).

#include <pulse/simple.h>

#include <memory>

#include "qt/sound/sound_output.h"

namespace vintaro {

struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    // libpulse-simple.so.0's, or null when it cannot be loaded.
    static const PulseSimple* load();
};

// The output on `api` (null: no sound server, one warning). `api` outlives the output.
std::unique_ptr<SoundOutput> makePulseOutput(const PulseSimple* api);

}  // namespace vintaro
