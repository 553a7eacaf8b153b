// The program's settings (the recently used loan files), kept in a text file in the user's
// configuration folder as the desktop's XDG layout has it.
#pragma once

#include <cstdint>
#include <memory>

class wxConfigBase;

// A settings file larger than this is not read: it holds a list of nine file names.
inline constexpr std::uintmax_t MaxSettingsBytes = 256 * 1024;

// The settings: ostrel-loancalc.conf in $XDG_CONFIG_HOME, or in ~/.config when that is not
// set (the folder is made when missing). Lines that cannot be read are skipped without a
// message. A file larger than MaxSettingsBytes, or a name that is not a regular file, is
// left alone: the settings then last for this run only.
std::unique_ptr<wxConfigBase> OpenProgramSettings();
