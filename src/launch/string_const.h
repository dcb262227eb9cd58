#pragma once

#include <string>

/// The texts that the launch shows before any text table can be read from a bundle.
class StringConst {
public:
    enum Id {
        kNoGroup = 101,
        kNoNetwork = 102,
        kServerListFailed = 103,
        kConnecting = 104,
        kItemFailed = 105,
        kClearCache = 109,
        kClearCacheQuestion = 110,
        kUpdating = 201,
        kUpdatingSize = 202,
        kLoading = 205,
        kFileFailed = 208,
        kFirstJump = 209,
        kSecondJump = 210,
        kPatchFound = 301,
        kForceUpdateTitle = 302,
        kForceUpdateContent = 303,
        kForceUpdateButton = 304,
    };

    /// In the current language; empty for an unknown id.
    static std::string GetText(int id);
};
