#include <windows.h>

#include <string>

#include "qt/power_off.h"

namespace vintaro {
namespace {

PowerOffReply lastError(const char* step) {
    return {step, "error " + std::to_string(GetLastError())};
}

}  // namespace

// On Windows the process enables its shutdown privilege and asks for a power-off. Applications that
// answer are closed in order; only hung ones are forced (EWX_FORCEIFHUNG), so nothing loses unsaved
// work to a plain force.
void PowerOff::request() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        replied_(lastError("OpenProcessToken"));
        return;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    const bool enabled = LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) &&
                         AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
                         GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    if (!enabled) {
        replied_(lastError("AdjustTokenPrivileges"));
        return;
    }
    if (!ExitWindowsEx(EWX_POWEROFF | EWX_FORCEIFHUNG,
                       SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED))
        replied_(lastError("ExitWindowsEx"));
    else
        replied_({});
}

}  // namespace vintaro
