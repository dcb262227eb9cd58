/*
 * Runs a packed game in the real client and reads its output, to check that a misspelled static
 * member is reported with its class and the script's line.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "app/programs.h"

namespace {

using namespace programs;
using testing::HasSubstr;

TEST_F(Programs, AMisspelledStaticMemberNamesItsClassAndTheScriptsLine) {
    const std::string game = PackGame({{"Main.lua", MainThatRuns(R"(for _, typo in ipairs({
        function() Debug.log("x") end,
        function() return OrvoEngine.PlayerPrefs.Getint("x") end,
        function() return OrvoFramework.PanelManager.CreatPanel end,
        function() OrvoEngine.Object.Destory(nil) end,
    }) do
        Debug.Log("typo: " .. select(2, pcall(typo)))
    end
    Debug.Log("spelled right: " .. OrvoEngine.PlayerPrefs.GetInt("never set", 7))
    Debug.log("the last"))")}});
    // The client does not end by itself, so the test waits for the error's text and then
    // interrupts it.
    const pid_t client = Start("orvo-client --headless " + game);
    ASSERT_TRUE(AwaitOutput("Debug.log does not exist\n", std::chrono::seconds(60))) << output;
    kill(client, SIGINT);
    ASSERT_TRUE(AwaitExit(client, std::chrono::seconds(5))) << output;

    // The first four errors are caught by pcall, and the last, uncaught, brings a traceback. The 7
    // is GetInt's default, showing that a correct name still works.
    for (const char* typo :
         {"typo: Main.lua:4: Debug.log does not exist", "typo: Main.lua:5: PlayerPrefs.Getint does not exist",
          "typo: Main.lua:6: PanelManager.CreatPanel does not exist", "typo: Main.lua:7: Object.Destory does not exist",
          "spelled right: 7", "Main.lua:12: Debug.log does not exist\nstack traceback:"})
        EXPECT_THAT(output, HasSubstr(typo));
}

}  // namespace
