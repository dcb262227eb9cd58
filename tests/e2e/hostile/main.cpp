// The tests run in a fenced child process. This one stays outside, to clear up, to end a run that overspends and to
// say what a crash was about.
#include <gmock/gmock.h>
#include <sys/prctl.h>

#include <iostream>

#include "e2e/hostile/attempt.h"
#include "e2e/hostile/fence/fence.h"
#include "support/engine/temp_folder.h"

/// A hang shows its stack, and a runaway allocation ends before the machine suffers.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:max_allocation_size_mb=1024:hard_rss_limit_mb=3072";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

namespace {

int RunFenced(const std::filesystem::path& folder) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!Fence::Raise(folder)) std::cerr << "This kernel cannot fence the run in (Landlock), so it is skipped.\n";
    return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    Attempt::SetUp();
    const TempFolder folder;
    const pid_t child = fork();
    if (child == 0) std::exit(RunFenced(folder.Path()));

    if (child > 0 && Attempt::Supervise(child) == 0) return EXIT_SUCCESS;
    std::cerr << "The last attempt was: " << Attempt::Last() << "\n";
    return EXIT_FAILURE;
}
