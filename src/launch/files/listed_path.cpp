/*
 * Refuses a name with a drive prefix, then evens out the separators before PathInside places it.
 */
#include "launch/files/listed_path.h"

#include "platform/base/strings.h"
#include "platform/os/safe_path.h"

using namespace engine;

std::filesystem::path ListedPath(const std::filesystem::path& root, std::string_view name) {
    // C:x is refused here, while ab:c passes this test.
    const bool startsWithDrive = name.find(':') == 1;
    if (startsWithDrive) throw PathError("\"{0}\" is not a name inside {1}", name, root);
    return PathInside(root, ReplaceAll(name, "\\", "/"));
}
