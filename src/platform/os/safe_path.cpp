#include "platform/os/safe_path.h"

namespace engine {
namespace {

bool LeadsUpwards(const std::filesystem::path& relative) {
    return relative.empty() || *relative.begin() == "..";
}

}  // namespace

std::filesystem::path PathInside(const std::filesystem::path& root, std::string_view name) {
    const auto relative = std::filesystem::path(name).lexically_normal();
    // The system would cut the name at a zero byte, after this check had passed all of it.
    const bool hasZeroByte = name.find('\0') != std::string_view::npos;
    if (hasZeroByte || relative.is_absolute() || LeadsUpwards(relative) || relative == ".") {
        throw PathError("\"{0}\" is not a name inside {1}", name, root);
    }
    return root / relative;
}

bool IsPathInside(const std::filesystem::path& root, const std::filesystem::path& path) {
    if (path.native().find('\0') != std::string::npos) return false;
    return !LeadsUpwards(path.lexically_normal().lexically_relative(root.lexically_normal()));
}

}  // namespace engine
