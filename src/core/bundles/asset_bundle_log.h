#pragma once

#include <string_view>

/// Where the bundle layer reports its opens and unloads for a trace of bundle lifetimes. A release build keeps no such
/// trace, so both hooks do nothing; a build that wants one fills them in here and nowhere else.
class AssetBundleLog {
public:
    static void add(std::string_view /*event*/, std::string_view /*bundle*/) {}
    /// Ends the trace of one bundle system's life.
    static void write() {}
};
