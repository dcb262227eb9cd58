#include "binding/binding.h"
#include "services/files/des_helper.h"
#include "services/files/file_cache_manager.h"
#include "services/files/friend_chat_tools.h"
#include "services/files/ftp_tool.h"

namespace {

void BindCipher(script::Module& module) {
    using Text = std::string_view;
    module.Class<DESHelper>("DESHelper")
        .Constructor<>()
        .Function("Encryptor", Pick<Text>(DESHelper::Encryptor))
        .Function("Encryptor", Pick<Text, Text, Text>(DESHelper::Encryptor))
        .Function("Decryptor", Pick<Text>(DESHelper::Decryptor))
        .Function("Decryptor", Pick<Text, Text, Text>(DESHelper::Decryptor))
        .Function("EncryptorFile", DESHelper::EncryptorFile)
        .Function("DecryptorFile", DESHelper::DecryptorFile)
        .Function("GetRandomBase64StringContent", DESHelper::GetRandomBase64StringContent)
        .Defaults(4)
        .Function("GetEncryptorKey", DESHelper::GetEncryptorKey)
        .Function("GetEncryptorIV", DESHelper::GetEncryptorIV)
        .Function("GetRandomSeed", DESHelper::GetRandomSeed)
        .Function("GetTimeStamp", DESHelper::GetTimeStamp)
        .Function("GetRandomFileName", DESHelper::GetRandomFileName);
}

void BindCaches(script::Module& module) {
    module.Class<FileCacheManager>("FileCacheManager")
        .Constructor<>()
        .Method("GetFilePath", &FileCacheManager::GetFilePath)
        .Method("DeleteFile", &FileCacheManager::DeleteFile)
        .Method("DeleteFolder", &FileCacheManager::DeleteFolder)
        .Method("GetChildFolders", &FileCacheManager::GetChildFolders)
        .Method("GetContent", &FileCacheManager::GetContent)
        .Method("WriteContent", &FileCacheManager::WriteContent)
        .StaticProperty("Instance", FileCacheManager::Instance);

    module.Class<FriendChatTools, Component>("FriendChatTools")
        .Function("GetChatFileName", FriendChatTools::GetChatFileName)
        .Function("GetListFileName", FriendChatTools::GetListFileName)
        .Function("DeleteFolderByName", FriendChatTools::DeleteFolderByName)
        .Function("GetAllChatFolder", FriendChatTools::GetAllChatFolder)
        .Function("ReadChatHistory", FriendChatTools::ReadChatHistory)
        .Function("WriteChatHistory", FriendChatTools::WriteChatHistory)
        .Function("DeleteAllChilds", FriendChatTools::DeleteAllChilds)
        .Function("GetGmFilePath", FriendChatTools::GetGmFilePath)
        .StaticReadOnly("IsEditor", &FriendChatTools::IsEditor);
}

void BindTransfer(script::Module& module) {
    module.Class<FTPTool>("FTPTool")
        .Constructor<>()
        .Function("SetUsrPwd", FTPTool::SetUsrPwd)
        .Function("UploadStr", FTPTool::UploadStr)
        .Function("Upload", FTPTool::Upload)
        .Function("Download", FTPTool::Download)
        .Function("UploadAsync", FTPTool::UploadAsync);
}

const RegisterBinding kCipherBinding(BindCipher);
const RegisterBinding kCachesBinding(BindCaches);
const RegisterBinding kTransferBinding(BindTransfer);

}  // namespace
