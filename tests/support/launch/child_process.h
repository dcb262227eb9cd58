#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Another program, whose output a test reads. It is killed when this object goes.
class ChildProcess {
public:
    struct Limits {
        /// Gives up the rights of root, for whom nothing is unwritable.
        bool isUnprivileged = false;
        std::optional<size_t> largestFile;
        /// "NAME=value", added to the environment or replacing a variable of that name.
        std::vector<std::string> environment;
    };

    /// The first argument is the program.
    ChildProcess(std::vector<std::string> arguments, const Limits& limits);
    explicit ChildProcess(std::vector<std::string> arguments) : ChildProcess(std::move(arguments), Limits()) {}
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads on until the condition holds. False when the program ends first, or after `limit`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                                 std::chrono::seconds limit = std::chrono::minutes(2));
    [[nodiscard]] bool WaitFor(std::string_view text);
    const std::string& Output() const { return m_Output; }
    pid_t Id() const { return m_Id; }
    /// The most memory that the program has held at once, in bytes; 0 once it has ended.
    std::int64_t PeakMemory() const;

    /// With SIGKILL.
    void Kill();

private:
    /// False once the program has ended.
    bool ReadSome();

    pid_t m_Id = 0;
    int m_Pipe = -1;
    std::string m_Output;
};
