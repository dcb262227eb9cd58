/*
 * Two lists of entries, each tied to a set of application identifiers, share one lookup. Both
 * parsers build a new list and swap it in at the end, so pointers from an earlier lookup do not
 * outlive a load.
 */
#include "launch/config/package_config.h"

#include "core/util.h"
#include "launch/config/config_values.h"
#include "platform/os/device.h"

using namespace engine;
using namespace ConfigValues;

namespace {

constexpr const char* PRODUCT_URL_KEY = "surl";

template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, const std::string& package) {
    // The candidate is the outer loop, so the exact build wins over file order: for build 12, a
    // second entry with "game@12" beats a first one with "game".
    for (const std::string& candidate : {package + "@" + OrvoFramework::Util::GetVersionCodeOrBuildNumber(), package}) {
        for (const Entry& entry : entries) {
            if (entry.packages.contains(candidate)) return &entry;
        }
    }
    return nullptr;
}

}  // namespace

const PackageConfig::Group* PackageConfig::FindPackage(const std::string& package) const {
    return FindEntry(_groups, package);
}

void PackageConfig::_Parse(const FieldReader& data) {
    std::vector<Group> groups;
    for (const FieldReader& entry : data.Items()) {
        Group& group = groups.emplace_back();
        ReadMember(entry, "id", group.id);
        ReadMember(entry, "name", group.name);
        group.packages = AsTextSet(entry["packages"]);
    }
    _groups = std::move(groups);
}

const EnhancedPackageConfig::ProductUrlGroup* EnhancedPackageConfig::FindProductPackage() const {
    return FindEntry(productUrlGroups, Device::Get().applicationIdentifier);
}

void EnhancedPackageConfig::_Parse(const FieldReader& data) {
    std::vector<ProductUrlGroup> groups;
    for (const FieldReader& entry : data.Items()) {
        // Entries without the address are skipped before their "ids" are read, so they may lack
        // those too. This key is matched by exact case.
        if (!entry.GetJson().contains(PRODUCT_URL_KEY)) continue;
        ProductUrlGroup& group = groups.emplace_back();
        Read(group.productUrl, entry[PRODUCT_URL_KEY]);
        group.packages = AsTextSet(entry["ids"]);
    }
    productUrlGroups = std::move(groups);
}
