/*
 * Finds the single argument that carries the custom prefix, cuts it into name=value pieces and
 * collects them in a map. GetCustomArguments turns an Error from the helpers into a log entry and
 * returns what was collected so far. GetCustomArgument looks up one name in that map and falls
 * back to the caller's default; each lookup parses the arguments again.
 */
#include "services/utilities/command_line_reader.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/os/device.h"

using namespace engine;

namespace {

constexpr std::string_view CUSTOM_ARGS_PREFIX = "-CustomArgs:";
constexpr char CUSTOM_ARGS_SEPARATOR = '+';

std::string FindCustomArgumentText(const CommandLineReader::Arguments& arguments) {
    // The prefix may stand anywhere in the argument, because a quoted one begins with its quote.
    const auto isCustom = [](const std::string& argument) { return Contains(argument, CUSTOM_ARGS_PREFIX); };
    const auto count = std::ranges::count_if(arguments, isCustom);
    // GetCustomArguments catches this and returns an empty map, so no argument and several have
    // the same result.
    if (count != 1) throw Error("{0} arguments contain {1}, not one", count, CUSTOM_ARGS_PREFIX);

    std::string text = *std::ranges::find_if(arguments, isCustom);
    // Quotes are taken from the two ends only. With the prefix removed as well,
    // "-CustomArgs:a=1+b=2" in quotes comes out as a=1+b=2.
    text.erase(text.find_last_not_of('"') + 1);
    text.erase(0, text.find_first_not_of('"'));
    return ReplaceAll(text, CUSTOM_ARGS_PREFIX, "");
}

void AddCustomArgument(const std::string& piece, std::map<std::string, std::string>& values) {
    const std::vector<std::string> parts = Split(piece, '=');
    // A value that itself holds an equals sign makes three parts, so a=b=c is skipped with a
    // warning, and reading goes on with the next piece.
    if (parts.size() != 2) {
        Log::Warning("CommandLineReader - GetCustomArguments() - The custom argument [{0}] seem to be malformed.",
                     piece);
    } else if (!values.emplace(parts[0], parts[1]).second) {
        // Ends the reading: for a=1+a=2+b=3 the map keeps a as 1 and does not get b.
        throw Error("{0} is given twice", parts[0]);
    }
}

}  // namespace

CommandLineReader::Arguments CommandLineReader::GetCommandLineArgs() {
    return CommandLine();
}

std::string CommandLineReader::GetCommandLine(const Arguments& arguments) {
    if (arguments.empty()) Log::Error("CommandLineReader - GetCommandLine() - Can't find any command line arguments!");
    return Join(arguments, " ");
}

std::map<std::string, std::string> CommandLineReader::GetCustomArguments(const Arguments& arguments) {
    std::map<std::string, std::string> values;
    try {
        for (const std::string& piece : Split(FindCustomArgumentText(arguments), CUSTOM_ARGS_SEPARATOR)) {
            AddCustomArgument(piece, values);
        }
    } catch (const Error& error) {
        Log::Error(
            "CommandLineReader - GetCustomArguments() - Can't retrieve any custom arguments in the command line [{0}]. "
            "Exception: {1}",
            Join(arguments, " "), error.what());
    }
    return values;
}

std::string CommandLineReader::GetCustomArgument(const std::string& argumentName, const std::string& defaultValue,
                                                 const Arguments& arguments) {
    const std::map<std::string, std::string> values = GetCustomArguments(arguments);
    if (const auto found = values.find(argumentName); found != values.end()) return found->second;

    const std::string commandLine = GetCommandLine(arguments);
    // The log format opens the first bracket and closes the last, so this middle part closes the
    // one around the name and opens the one around the default.
    const std::string where =
        commandLine.empty() ? "] , use defaultVal:[" : "] in the command line [" + commandLine + "], use defaultVal:[";
    Log::Warning("CommandLineReader - GetCustomArgument() - Can't retrieve any custom argument named [{0}{1}{2}]",
                 argumentName, where, defaultValue);
    return defaultValue;
}
