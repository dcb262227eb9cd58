#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace engine {

/// What a content file asks for with "[bundle:]file[/asset]".
struct AssetReference {
    AssetReference(std::string_view text, ObjectKind kind);

    /// Whether the asset may come from that bundle, given by its full name or one of the two below.
    bool Allows(std::string_view bundleName) const;
    /// For messages: `Sprite "icons/sword"`.
    std::string Describe() const;

    static constexpr std::string_view kPackaged = "resources";
    static constexpr std::string_view kBuiltIn = "builtin";

    std::string text;
    std::string bundle;  // lower case; empty when any will do
    std::string target;  // lower case
    ObjectKind kind;
};

}  // namespace engine
