/*
 * Runs shell commands in the test's folder, with the built programs first on the PATH, and gathers
 * what they print in one file there. Run waits for its command; a background one goes from Start
 * through AwaitOutput to AwaitExit, which also reaps it. The reads of that file replace the member
 * `output` with its whole text so far. PackGame hands its scripts to PackContent, which packs
 * them, serves the mirror on loopback and gives the arguments that point a client at the result.
 */
#include "app/programs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/base/format.h"
#include "platform/os/roots.h"

namespace programs {

using engine::Format;

int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    // The search goes on after the whole match, so overlaps do not count: "aa" stands once in
    // "aaa". `part` must not be empty, or the search would never move on.
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::string MainThatRuns(std::string_view body) {
    return Format("function Main()\n    Debug.Log('My game starts')\n    {0}\nend\n", body);
}

int Programs::Run(std::string_view command) {
    const int status = std::system(ShellLine(command).c_str());
    output = folder.Read("output");
    return WEXITSTATUS(status);
}

pid_t Programs::Start(std::string_view command) {
    // With exec the program takes the shell's place, so the pid given back is its own and signals
    // reach it directly.
    const std::string line = ShellLine("exec " + std::string(command));
    const pid_t shell = fork();
    if (shell == 0) {
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    return shell;
}

bool Programs::AwaitOutput(std::string_view text, Clock::duration patience) {
    const auto deadline = Clock::now() + patience;
    for (; Clock::now() < deadline; std::this_thread::sleep_for(kPollInterval)) {
        output = folder.Read("output");
        if (output.find(text) != std::string::npos) return true;
    }
    return false;
}

std::optional<int> Programs::AwaitExit(pid_t program, Clock::duration patience) {
    const auto deadline = Clock::now() + patience;
    int status = 0;
    while (waitpid(program, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            // SIGKILL cannot be caught, so the blocking wait below ends, and no zombie is left.
            kill(program, SIGKILL);
            waitpid(program, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    output = folder.Read("output");
    // Told as a shell tells it: death by SIGKILL, which is 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Programs::Ask(const std::string& command) {
    std::string answer;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return answer;
    for (int next; (next = std::fgetc(pipe)) != EOF;) answer += static_cast<char>(next);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return answer;
}

std::string Programs::PackGame(const std::vector<std::pair<std::string, std::string>>& scripts) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, text] : scripts) files.emplace_back("scripts/" + name, text);
    return PackContent(files);
}

std::string Programs::PackContent(const std::vector<std::pair<std::string, std::string>>& files) {
    const std::string game = Format("game{0}", m_Games++);
    std::filesystem::create_directories(folder / game / "content");
    for (const auto& [path, text] : files) folder.Write(game + "/content/" + path, text);
    // With the default signing key, that of the sample's package, as a game maker packs it.
    EXPECT_EQ(Run(Format("orvo-pack '{0}' '{1}' {2}/content {2}/out", SAMPLE_CONTENT, SAMPLE_ART, game)), 0) << output;
    LoopbackHttpServer& mirror = *m_Mirrors.emplace_back(std::make_unique<LoopbackHttpServer>());
    mirror.ServeFolder(folder / game / "out/mirror");
    folder.Write(game + "/out/package/extra.json", Format(R"({{"FileServerUrl": "{0}"}})", mirror.Url("/")));
    return Format("--package {0}/out/package --data {0}/data", game);
}

std::string Programs::ShellLine(std::string_view command) const {
    // The braces bring the whole command under the redirection, which empties the file anew for
    // each command.
    return Format("cd '{0}' && PATH='{1}':$PATH && {{ {2}; }} >output 2>&1", folder.Path(), engine::Roots::Program(),
                  command);
}

}  // namespace programs
