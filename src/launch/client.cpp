/*
 * Holds the client's channel, zone and server settings as statics, loads the client config on
 * first use, and decrypts file content. The decryption calls take their key and initialization
 * vector from GetFileDESKey and GetFileDESIV and hand the work to DESHelper.
 */
#include "launch/client.h"

#include "launch/launch_hooks.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "platform/assets/resources.h"
#include "platform/base/strings.h"
#include "services/files/des_helper.h"

using namespace engine;

namespace {

Ref<ResClientConfig> _resClientConfig;

}  // namespace

std::string Client::Version = "1.0.0.1";
int Client::groupSuffix = 0;
int Client::ChannelToLocateGroup = 0;
int Client::Zone = 0;
std::optional<std::string> Client::ZoneName;
std::optional<std::vector<std::string>> Client::LoginUrls;
std::optional<std::vector<std::string>> Client::GameUrls;
int Client::LoadingGroupID = 1;
const ClassState kClientState(_resClientConfig, Client::Version, Client::groupSuffix, Client::ChannelToLocateGroup,
                              Client::Zone, Client::ZoneName, Client::LoginUrls, Client::GameUrls,
                              Client::LoadingGroupID);

int Client::SDKChannel() {
    return LaunchHooks::Get().GetSdkChannelId();
}

int Client::Channel() {
    return BaseChannel() + SDKChannel();
}

// The 64-bit step keeps the product from overflowing an int, which would be undefined; the cast
// then keeps the low 32 bits.
int Client::ChannelToGetGoodsId() {
    // Scripts set the suffix, so the sum may not fit.
    return static_cast<int>(Channel() + std::int64_t{kSuffixStep} * groupSuffix);
}

std::string Client::LogoText() {
    return PackageCustomSystem::PackageCustomCfgMgr::GetInst().SplashCopyRight();
}

// A missing "ClientConfig" is replaced by a default one, so the reference is valid in either case.
ResClientConfig& Client::ResourceClientInfo() {
    if (!_resClientConfig) {
        Log::Info("[ResClientConfig]_resClientConfig init");
        _resClientConfig = Resources::Load<ResClientConfig>("ClientConfig");
        if (!_resClientConfig) _resClientConfig = CreateAsset<ResClientConfig>();
        // The zip reader's limit is set along with the first load. An entry of 0 or less means no
        // limit.
        const std::int64_t largestEntry = _resClientConfig->LargestInflatedEntry;
        ZipReader::SetLargestEntry(largestEntry > 0 ? largestEntry : std::numeric_limits<std::uint64_t>::max());
    }
    return *_resClientConfig;
}

bool Client::CheckFileIsEncryptor() {
    return !GetFileDESKey().empty() && !GetFileDESIV().empty();
}

// A config without a key counts the same as one with an empty key.
bool Client::CheckABDESFlieIsEncrypt() {
    return !ResourceClientInfo().DESKey.value_or("").empty() && CheckFileIsEncryptor();
}

std::string Client::DecryptorByString(std::string_view content) {
    return DESHelper::Decryptor(content, GetFileDESKey(), GetFileDESIV());
}

// The byte order mark has to go first, or it would be taken as part of the encrypted text.
std::string Client::DecryptorByBytes(ByteView bytes) {
    return DecryptorByString(WithoutByteOrderMark(AsText(bytes)));
}
