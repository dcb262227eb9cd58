/*
 * Lets scripts load assets by path and read the contents of text assets.
 */
#include "binding/binding.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"

using namespace engine;

namespace {

void BindAssets(script::Module& module) {
    module.Class<TextAsset, Asset>("OrvoEngine.TextAsset")
        .Property("text", &TextAsset::GetText)
        .Property("bytes", &TextAsset::GetBytes);
    // Load and LoadAll have two forms: a path alone asks for the general type Object, while a path
    // with a kind narrows the request at run time. Lambdas are used because templates and
    // overloads have no single address.
    module.Library("OrvoEngine.Resources")
        .Function("Load", [](std::string_view path) { return Resources::Load<Object>(path); })
        .Function("Load", [](std::string_view path, ObjectKind kind) { return Resources::Load(path, kind); })
        .Function("LoadAll", [](std::string_view path) { return Resources::LoadAll<Object>(path); })
        .Function("LoadAll", [](std::string_view path, ObjectKind kind) { return Resources::LoadAll(path, kind); })
        .Function("UnloadUnusedAssets", Resources::UnloadUnused);
}

const RegisterBinding kAssetBinding(BindAssets);

}  // namespace
