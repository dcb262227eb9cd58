/*
 * Starts Xvfb as a child process, points this process's DISPLAY at it, and reads pixels from the
 * screen file that the server keeps in a temporary folder. The server picks a free display number
 * and sends it through a pipe, which the constructor waits for. The destructor puts the old
 * variables back and then ends the server.
 */
#include "support/render/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/base/format.h"
#include "platform/os/files.h"

using namespace engine;

namespace {

// The screen's file is an X window dump: a header of big-endian words, a colour table, then BGRX pixels.
constexpr int kHeaderSizeWord = 0;
constexpr int kRowLengthWord = 12;
constexpr int kColorCountWord = 19;
constexpr int kColorEntrySize = 12;

// The index counts words, so word 12 is bytes 48 to 51. A dump that is too short makes at() throw.
std::size_t HeaderWord(const Bytes& dump, int index) {
    std::size_t word = 0;
    for (int byte = 0; byte < 4; ++byte) word = word << 8 | dump.at(4 * index + byte);
    return word;
}

std::string ReadLine(int descriptor) {
    std::string line;
    for (char next = 0; read(descriptor, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

}  // namespace

VirtualDisplay::VirtualDisplay(PixelSize size) {
    int ends[2];
    if (pipe(ends) != 0) throw Error("no pipe for Xvfb");
    // The strings are made before the fork, because the child of a threaded process may make only
    // async-signal-safe calls until it has called exec.
    const std::string folder = m_Folder / ".";
    const std::string announceTo = std::to_string(ends[1]);
    const std::string screen = Format("{0}x{1}x24", size.width, size.height);
    m_Server = fork();
    if (m_Server == 0) {
        // Ends the server even when this process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", announceTo.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
               folder.c_str(), "-nolisten", "tcp", "-noreset", nullptr);
        _exit(1);
    }
    // While this end stays open, ReadLine would wait forever if Xvfb quit without a number;
    // closed, the pipe ends and the line is empty.
    close(ends[1]);
    const std::string number = ReadLine(ends[0]);
    close(ends[0]);
    if (number.empty()) throw Error("Xvfb did not start");

    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        // An empty optional marks a variable that was not set, so that the destructor removes it
        // and does not leave it blank.
        m_OldVariables[name] = getenv(name) ? std::optional<std::string>(getenv(name)) : std::nullopt;
        unsetenv(name);
    }
    setenv("DISPLAY", (":" + number).c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    for (const auto& [name, value] : m_OldVariables) {
        value ? setenv(name.c_str(), value->c_str(), true) : unsetenv(name.c_str());
    }
    End();
}

void VirtualDisplay::End() {
    if (!m_Server) return;
    // Zero makes a second End do nothing, as when the destructor follows an explicit call.
    const pid_t server = std::exchange(m_Server, 0);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

Color32 VirtualDisplay::PixelAt(int x, int y) const {
    const Bytes dump = Files::Read(m_Folder / "Xvfb_screen0");
    const std::size_t start = HeaderWord(dump, kHeaderSizeWord) + HeaderWord(dump, kColorCountWord) * kColorEntrySize;
    // With a 100-byte header, 256 colours and rows of 6400 bytes, pixel (2, 1) lies at 100 + 3072
    // + 6400 + 8 = 9580.
    const std::size_t place = start + y * HeaderWord(dump, kRowLengthWord) + 4 * x;
    return {dump.at(place + 2), dump.at(place + 1), dump.at(place)};
}
