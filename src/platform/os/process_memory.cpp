/*
 * Reads the kernel's page counts for this process and converts them to bytes; counts that cannot
 * be read end up as 0.
 */
#include "platform/os/process_memory.h"

#include <unistd.h>

#include <fstream>

namespace engine {

ProcessMemory ProcessMemory::Measure() {
    // Follows the column order of statm.
    enum Column { kSize, kResident, kShared, kText, kLibraries, kData, kColumnCount };
    std::int64_t pages[kColumnCount] = {};
    std::ifstream figures("/proc/self/statm");
    for (std::int64_t& count : pages) figures >> count;
    return {pages[kData] * getpagesize(), pages[kResident] * getpagesize()};
}

}  // namespace engine
