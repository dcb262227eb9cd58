/*
 * Loads the package's settings file once into a LoadedSettings object, whose settings Get then
 * hands out by reference. Describe ties the JSON names to the members, and the constructor reads
 * through that table.
 */
#include "services/files/service_settings.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

using namespace engine;

namespace {

constexpr const char* kFileName = "ServiceSettings.json";

struct LoadedSettings {
    LoadedSettings() {
        const std::filesystem::path file = Roots::Package() / kFileName;
        // Without the file the defaults stand, and nothing is logged: empty texts and port 22.
        if (!Files::Exists(file)) return;
        RunGuarded("service settings", [&] {
            const Json document = ParseJson(Files::ReadText(file), kFileName);
            const ReadContext context{kFileName};
            // Filled apart and assigned last, so that a failure halfway leaves the defaults and
            // not a mix of both.
            ServiceSettings read;
            FieldsOf<ServiceSettings>().Read(read, FieldReader(document, context));
            settings = read;
        });
    }

    ServiceSettings settings;
};

}  // namespace

void ServiceSettings::Describe(Fields<ServiceSettings>& fields) {
    // A new setting needs an entry here as well as a member, or the file's value is not read.
    fields.Add("customEncryptorKey", &ServiceSettings::customEncryptorKey)
        .Add("customEncryptorIV", &ServiceSettings::customEncryptorIV)
        .Add("transferUser", &ServiceSettings::transferUser)
        .Add("transferPassword", &ServiceSettings::transferPassword)
        .Add("transferFingerprint", &ServiceSettings::transferFingerprint)
        .Add("transferPort", &ServiceSettings::transferPort);
}

const ServiceSettings& ServiceSettings::Get() {
    return Single<LoadedSettings>().settings;
}
