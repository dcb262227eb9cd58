#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/format.h"
#include "platform/os/roots.h"
#include "support/engine/temp_folder.h"
#include "support/render/virtual_display.h"

namespace {

using engine::Format;
using testing::HasSubstr;
using testing::Not;
using Clock = std::chrono::steady_clock;

/// Runs the built programs as a user would.
class Programs : public testing::Test {
protected:
    /// Gives the exit code, and leaves what was printed in `output`.
    int Run(std::string_view command) {
        const int status = std::system(ShellLine(command).c_str());
        output = folder.Read("output");
        return WEXITSTATUS(status);
    }

    /// Starts the command in the background; what it prints goes to the file "output".
    pid_t Start(std::string_view command) {
        const std::string line = ShellLine("exec " + std::string(command));
        const pid_t shell = fork();
        if (shell == 0) {
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            _exit(127);
        }
        return shell;
    }

    /// Whether the output came to hold `text` within the time.
    bool AwaitOutput(std::string_view text, Clock::duration patience) {
        const auto deadline = Clock::now() + patience;
        for (; Clock::now() < deadline; std::this_thread::sleep_for(kPollInterval)) {
            output = folder.Read("output");
            if (output.find(text) != std::string::npos) return true;
        }
        return false;
    }

    /// The exit code of a started command, or none when it still runs after the time; it is then killed.
    std::optional<int> AwaitExit(pid_t program, Clock::duration patience) {
        const auto deadline = Clock::now() + patience;
        int status = 0;
        while (waitpid(program, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(program, SIGKILL);
                waitpid(program, &status, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        output = folder.Read("output");
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    TempFolder folder;
    std::string output;

private:
    static constexpr auto kPollInterval = std::chrono::milliseconds(20);

    std::string ShellLine(std::string_view command) const {
        return Format("cd '{0}' && PATH='{1}':$PATH && {{ {2}; }} >output 2>&1", folder.Path(),
                      engine::Roots::Program(), command);
    }
};

TEST_F(Programs, TheRunnerReportsHowAScriptEnded) {
    folder.Write("waits.lua", "WaitForSeconds(2); print('waited in', Game and 'the game')");
    EXPECT_EQ(Run("script-runner waits.lua"), 0) << output;
    EXPECT_THAT(output, HasSubstr("waited in\tthe game"));

    folder.Write("fails.lua", "Yield()\nerror('out of luck')");
    EXPECT_EQ(Run("script-runner --from-start --real-time fails.lua"), 1);
    EXPECT_THAT(output, HasSubstr("fails.lua:2: out of luck\nstack traceback:"));

    folder.Write("closes.lua", "LuaHelper.GetLuaManager():Close(); Yield()");
    EXPECT_EQ(Run("script-runner closes.lua"), 1);
}

TEST_F(Programs, TheRunnerListsTheBindings) {
    ASSERT_EQ(Run("script-runner --list-bindings"), 0) << output;
    for (const char* row : {"OrvoEngine.Transform\tposition\treadwrite\t\n", "OrvoEngine.Vector3\tNew\tfunction\t\n",
                            "OrvoFramework.Util\tDataPath\tread\t\n", "OrvoFramework.AppConst\tOffline\tconstant\t2\n",
                            "PoolRootType\tSKILL\tenum\t1\n"}) {
        EXPECT_TRUE(output.find(row) != std::string::npos) << row;
    }
}

TEST_F(Programs, ThePackerNamesTheContentFolderOfEachFaultAsItWasGiven) {
    folder.Write("base/scripts/Main.lua", "function Main() end\n");
    folder.Write("my_content/scripts/Main.lua", "function Main()\n\n    Debug.Log('started'\nend\n");
    folder.Write("my_content/tables/normal/BadWords.json", R"([["id", "string"], [1, "cheater"],
                                                               ["two", "idiot"]])");

    EXPECT_EQ(Run("orvo-pack --key key.pem base my_content out"), 1) << output;
    const auto hasLineThatStarts = [&](const std::string& start) {
        return output.starts_with(start) || output.find("\n" + start) != std::string::npos;
    };
    EXPECT_TRUE(hasLineThatStarts("my_content/scripts/Main.lua:4: ')' expected (to close '(' at line 3) near 'end'"))
        << output;
    EXPECT_TRUE(hasLineThatStarts("my_content/tables/normal/BadWords.json:2: the id \"two\" is no 32-bit whole"))
        << output;
    EXPECT_TRUE(hasLineThatStarts("Nothing was packed.")) << output;
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(Programs, TheClientNamesAMissingPackage) {
    EXPECT_EQ(Run("orvo-client --headless --package nowhere --data data"), 1);
    EXPECT_THAT(output, HasSubstr("there is no game package at"));
}

TEST_F(Programs, TheClientEndsWhenItsDisplayGoesAway) {
    VirtualDisplay display;
    const pid_t client = Start("orvo-client --data data");
    ASSERT_TRUE(AwaitOutput("Splash show", std::chrono::seconds(60))) << output;
    std::this_thread::sleep_for(std::chrono::seconds(1));  // frames go on being drawn into the window

    display.End();
    // Without a watch on the display, the drivers may draw into the closed connection for most of a minute.
    const auto ended = AwaitExit(client, std::chrono::seconds(10));
    ASSERT_TRUE(ended) << "the client was still running\n" << output;
    EXPECT_EQ(*ended, 1) << output;
    EXPECT_THAT(output, HasSubstr("error   the display :"));
    EXPECT_THAT(output, HasSubstr("has gone away, so the game ends"));
    EXPECT_THAT(output, Not(HasSubstr("X connection"))) << "Xlib's own message, which comes with its exit";
    EXPECT_THAT(output, Not(HasSubstr("XIO")));
}

}  // namespace
