#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/scene/common.h"

/// One entry of a file list.
struct AssetBundleMD5 {
    /// Whether these are the bytes that the entry describes.
    bool Matches(engine::ByteView bytes) const;

    std::string name;
    std::int64_t size = 0;
    /// The digest of the sources that the bundle was made from.
    std::string assetsMD5;
    /// The digest of the bundle's file.
    std::string MD5;
};

/// By bundle name.
using FileList = std::map<std::string, AssetBundleMD5>;

/// Throws, naming `source`, when the text is no file list.
FileList ParseFileList(std::string_view text, const std::string& source);
