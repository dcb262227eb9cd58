#pragma once

#include <map>
#include <string>
#include <vector>

/// Reads custom arguments of the form -CustomArgs:name=value+name=value from the process's command line.
class CommandLineReader {
public:
    using Arguments = std::vector<std::string>;

    static Arguments GetCommandLineArgs();
    static std::string GetCommandLine(const Arguments& arguments = GetCommandLineArgs());
    /// What does not read is logged, and the result holds what was read up to there.
    static std::map<std::string, std::string> GetCustomArguments(const Arguments& arguments = GetCommandLineArgs());
    static std::string GetCustomArgument(const std::string& argumentName, const std::string& defaultValue,
                                         const Arguments& arguments = GetCommandLineArgs());
};
