#include <fcntl.h>
#include <netdb.h>
#include <spawn.h>
#include <unistd.h>

#include "e2e/hostile/hostile_test.h"
#include "platform/os/files.h"

using namespace engine;

namespace {

using HostileFence = HostileTest;

TEST_F(HostileFence, RefusesFilesProgramsNamesAndAddressesOutside) {
    // The suffix lengthens the folder's own name and adds no level: /a/b gives /a/b-outside, which
    // lies beside the folder.
    const std::filesystem::path outside = std::filesystem::temp_directory_path().string() + "-outside";
    EXPECT_THROW(Files::WriteText(outside, "x"), FileError);
    EXPECT_THROW(Files::CreateFolder(outside), FileError);
    EXPECT_EQ(open((SampleGame::Package() / "resources.pack").c_str(), O_WRONLY), -1);
    EXPECT_NO_THROW(Files::WriteText("inside", "x"));

    pid_t child = 0;
    char program[] = "true";
    char* arguments[] = {program, nullptr};
    EXPECT_EQ(posix_spawnp(&child, program, nullptr, nullptr, arguments, environ), EACCES);

    addrinfo* found = nullptr;
    EXPECT_EQ(getaddrinfo("localhost", nullptr, nullptr, &found), EAI_NONAME);
    EXPECT_EQ(socket(AF_INET, SOCK_DGRAM, 0), -1);

    const int stream = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in other{AF_INET, htons(9), {htonl(INADDR_LOOPBACK + 1)}};
    EXPECT_EQ(connect(stream, reinterpret_cast<const sockaddr*>(&other), sizeof(other)), -1);
    // Read before `close`, which may overwrite `errno`.
    EXPECT_EQ(errno, EACCES);
    close(stream);
}

}  // namespace
