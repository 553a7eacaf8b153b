// The loan file named on the program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The first word that is not an option, of the words after the program's name. Options
// (words that start with '-') are ignored, as the program ignores them; after the word "--"
// every word is a name, so that a file whose name starts with '-' can be named. An empty
// word names nothing. Nothing when no word names a file.
std::optional<std::string> FirstFileArgument(const std::vector<std::string>& arguments);

// The same for main's arguments: argv[0] is the program's name.
std::optional<std::string> FirstFileArgument(int argc, const char* const* argv);
