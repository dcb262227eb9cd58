#include "platform/os/window/driver_leaks.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "platform/base/strings.h"

extern "C" const char* __lsan_default_suppressions() {
    // SDL also loses a D-Bus buffer when it opens a window on a desktop without a session bus.
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    // The sanitizer guesses the bounds of a loaded driver's thread-local blocks. Now and then it guesses wrong, and the
    // leak check crashes on them. Unwatched, those blocks still count as reachable, being the loader's.
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

void engine::KeepDriversForLeakReport() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) {
        const bool isDriver = Contains(library, "_dri.so") || Contains(library, "libEGL_mesa.so");
        if (isDriver) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void engine::KeepDriversForLeakReport() {}

#endif
