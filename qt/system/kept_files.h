// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The files that outlast the program: the settings ($XDG_CONFIG_HOME/io.github.kestu.Vintaro.ini) and
// the active run ($XDG_STATE_HOME/io.github.kestu.Vintaro/run.ini), both in INI format. A file that
// cannot be read as the program wrote it is reported once, set aside as "<name>.broken" and not used:
// the program starts from the defaults, and the user's file is still there to look at.

#include <QString>
#include <optional>

#include "platform/platform.h"

namespace vintaro {

class KeptFiles {
public:
    // With `settings` false (a start with --defaults) the settings are neither read nor written. A
    // `dryRun` program keeps its run in a file of its own (run-dry-run.ini), so that no program that
    // really acts ever takes up a run begun as a trial.
    KeptFiles(bool settings, bool dryRun);

    Settings loadSettings();
    void saveSettings(const Settings& settings);
    // The run, read at local time `now` and monotonic `monotonicMs` in the boot `bootId` (without them,
    // as the clocks and the system give them): times the program cannot have written make the file
    // damaged (keptTimeFault).
    std::optional<KeptRun> loadRun();
    std::optional<KeptRun> loadRun(LocalMs now, std::int64_t monotonicMs, const std::string& bootId);
    // Writes the run (none: removes the file).
    void saveRun(const std::optional<KeptRun>& run);

    // Earlier builds kept a picture of the window in $XDG_CACHE_HOME/io.github.kestu.Vintaro/first-frame
    // for their next start; nothing is kept there now. Removes it, and the folder if nothing else is in it.
    static void removeOldCache();

    static QString settingsPath();
    QString runPath() const;

private:
    bool settings_;
    bool dryRun_;
    bool settingsTrouble_ = false;  // a failed write is told once
    bool runTrouble_ = false;
};

}  // namespace vintaro
