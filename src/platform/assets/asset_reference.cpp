#include "platform/assets/asset_reference.h"

#include "platform/assets/bundle_names.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace engine {

AssetReference::AssetReference(std::string_view text, ObjectKind kind) : text(text), kind(kind) {
    const size_t colon = text.find(':');
    // A colon further on belongs to the name of an asset inside a file.
    const bool namesBundle = colon != std::string_view::npos && !Contains(text.substr(0, colon), ".");
    if (namesBundle) bundle = ToLower(text.substr(0, colon));
    target = ToLower(namesBundle ? text.substr(colon + 1) : text);
}

bool AssetReference::Allows(std::string_view bundleName) const {
    return bundle.empty() || bundle == BundleNames::Stem(bundleName);
}

std::string AssetReference::Describe() const {
    return Format("{0} \"{1}\"", kind.GetName(), text);
}

}  // namespace engine
