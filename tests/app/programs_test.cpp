#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/base/format.h"
#include "platform/os/roots.h"
#include "support/engine/temp_folder.h"

namespace {

using engine::Format;
using testing::HasSubstr;

/// Runs the built programs as a user would.
class Programs : public testing::Test {
protected:
    /// Gives the exit code, and leaves what was printed in `output`.
    int Run(std::string_view command) {
        const std::string line = Format("cd '{0}' && PATH='{1}':$PATH && ({2}) >output 2>&1", folder.Path(),
                                        engine::Roots::Program(), command);
        const int status = std::system(line.c_str());
        output = folder.Read("output");
        return WEXITSTATUS(status);
    }

    TempFolder folder;
    std::string output;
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

TEST_F(Programs, TheClientNamesAMissingPackage) {
    EXPECT_EQ(Run("orvo-client --headless --package nowhere --data data"), 1);
    EXPECT_THAT(output, HasSubstr("there is no game package at"));
}

}  // namespace
