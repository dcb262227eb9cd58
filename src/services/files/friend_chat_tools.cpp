/*
 * Maps player, folder and file names to chat files under "chatcache" in the data folder, and
 * reads, writes and deletes them. The path getters make sure that the file exists; ReadChatHistory
 * and WriteChatHistory take the path they return. The GM file lies outside ChatRoot, so deleting
 * chats leaves it alone.
 */
#include "services/files/friend_chat_tools.h"

#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/os/safe_path.h"
#include "services/files/text_files.h"

using namespace engine;

namespace {

const RegisterComponent<FriendChatTools> kFriendChatToolsType("FriendChatTools");

std::filesystem::path ChatRoot() {
    return Roots::Data() / "chatcache";
}

}  // namespace

std::string FriendChatTools::GetChatFileName(const std::string& fileName, const std::string& folderName,
                                             const std::string& playerFolder) {
    // Each name is resolved inside the folder before it, so `folderName` cannot lead into another
    // player's files. Player "p1", folder "f2" and file "a.txt" give "chatcache/p1/f2/a.txt".
    const std::filesystem::path player = TextFiles::FolderIn(ChatRoot(), playerFolder);
    return TextFiles::Ensure(PathInside(TextFiles::FolderIn(player, folderName), fileName));
}

std::string FriendChatTools::GetListFileName(const std::string& playerFolder) {
    return TextFiles::Ensure(TextFiles::FolderIn(ChatRoot(), playerFolder) / "listcache.txt");
}

std::string FriendChatTools::GetGmFilePath(const std::string& fileName) {
    return TextFiles::Ensure(PathInside(Roots::Data() / "gm/Config", fileName));
}

std::string FriendChatTools::ReadChatHistory(const std::string& filePath) {
    return TextFiles::ReadWithoutLineBreaks(filePath);
}

void FriendChatTools::WriteChatHistory(const std::string& filePath, const std::string& content) {
    Files::WriteText(filePath, content);
}

void FriendChatTools::DeleteFolderByName(const std::string& folderName) {
    // "all" is tested first, so a folder of that name cannot be deleted alone. Other names go
    // through PathInside, since FolderIn would let an empty name stand for every player.
    const std::filesystem::path folder = folderName == "all" ? ChatRoot() : PathInside(ChatRoot(), folderName);
    if (Files::FolderExists(folder)) Files::DeleteFolder(folder);
}

std::optional<std::vector<std::string>> FriendChatTools::GetAllChatFolder() {
    return TextFiles::ChildFolderNames(ChatRoot());
}

void FriendChatTools::DeleteAllChilds(GameObject& object) {
    // Only direct children are passed to Destroy; `object` itself is not.
    for (const Transform* child : object.transform().Children()) Destroy(child->gameObject());
}
