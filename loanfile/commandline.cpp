#include "commandline.h"

std::optional<std::string> FirstFileArgument(const std::vector<std::string>& arguments) {
    bool options = true;
    for (const std::string& word : arguments) {
        if (options && word == "--") {
            options = false;
        } else if (!word.empty() && (!options || word[0] != '-')) {
            return word;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FirstFileArgument(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc && argv != nullptr && argv[i] != nullptr; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return FirstFileArgument(arguments);
}
