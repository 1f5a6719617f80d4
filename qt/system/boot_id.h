#pragma once

#include <string>

namespace vintaro {

// This boot's id (/proc/sys/kernel/random/boot_id on Linux); empty where the system has none.
std::string currentBootId();

}  // namespace vintaro
