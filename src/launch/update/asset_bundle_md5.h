#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/scene/common.h"

/// One entry of a file list.
struct AssetBundleMD5 {
    /// Whether these are the bytes that the entry describes.
    bool Matches(engine::ByteView bytes) const;

    /// 0 for a missing file.
    static std::int64_t GetFileSize(const std::filesystem::path& file);
    /// The digest of `count` digest texts, joined, from `start` on. Throws when there are not so many.
    static std::string GenerateSrcAssetsMD5(const std::vector<std::string>& digests, size_t start, size_t count);

    std::string name;
    std::int64_t size = 0;
    /// The digest of the sources that the bundle was made from.
    std::string assetsMD5;
    /// The digest of the bundle's file.
    std::string MD5;
};

/// By bundle name.
using FileList = std::map<std::string, AssetBundleMD5>;

/// Throws, naming `source`, when the text is no file list, or a name in it would lead out of its folder.
FileList ParseFileList(std::string_view text, const std::string& source);
std::string FileListText(const FileList& list);
