#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/common.h"

/// The chat files of each player, and the GM configuration file. Asking for a path creates the file, empty, when it is
/// absent; a name that leaves its folder is refused.
class FriendChatTools : public Component {
public:
    static std::string GetChatFileName(const std::string& fileName, const std::string& folderName,
                                       const std::string& playerFolder);
    static std::string GetListFileName(const std::string& playerFolder);
    static std::string GetGmFilePath(const std::string& fileName);

    /// Without its line breaks.
    static std::string ReadChatHistory(const std::string& filePath);
    static void WriteChatHistory(const std::string& filePath, const std::string& content);

    /// "all" deletes every player's files.
    static void DeleteFolderByName(const std::string& folderName);
    static std::optional<std::vector<std::string>> GetAllChatFolder();

    static void DeleteAllChilds(GameObject& object);

    /// The client never runs inside an editor.
    static constexpr bool IsEditor = false;
};
