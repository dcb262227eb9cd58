#include "launch/client.h"

#include "platform/assets/resources.h"
#include "platform/base/strings.h"
#include "services/files/des_helper.h"

using namespace engine;

namespace {

Ref<ResClientConfig> _resClientConfig;
const ClassState kClientState(_resClientConfig);

}  // namespace

ResClientConfig& Client::ResourceClientInfo() {
    if (!_resClientConfig) {
        Log::Info("[ResClientConfig]_resClientConfig init");
        _resClientConfig = Resources::Load<ResClientConfig>("ClientConfig");
        if (!_resClientConfig) _resClientConfig = CreateAsset<ResClientConfig>();
    }
    return *_resClientConfig;
}

bool Client::CheckFileIsEncryptor() {
    return !GetFileDESKey().empty() && !GetFileDESIV().empty();
}

bool Client::CheckABDESFlieIsEncrypt() {
    return !ResourceClientInfo().DESKey.empty() && CheckFileIsEncryptor();
}

std::string Client::DecryptorByString(std::string_view content) {
    return DESHelper::Decryptor(content, GetFileDESKey(), GetFileDESIV());
}

std::string Client::DecryptorByBytes(ByteView bytes) {
    return DecryptorByString(WithoutByteOrderMark(AsText(bytes)));
}
