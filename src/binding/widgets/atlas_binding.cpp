/*
 * Registers the runtime atlas and its UI component with the script module. Scripts create an Atlas
 * through New, which leads to MakeAtlas, or reach the one that a UIRuntimeAtlas exposes through
 * its getter-only Atlas property.
 */
#include "binding/binding.h"
#include "widgets/atlas/ui_runtime_atlas.h"

using RuntimeAtlas::Atlas;

namespace {

/// The format that scripts may pass last has no say: the atlas always has alpha.
std::shared_ptr<Atlas> MakeAtlas(int width, int height, int padding) {
    // Shared ownership keeps the atlas alive while a script or C++ code still holds a pointer to
    // it.
    return std::make_shared<Atlas>(width, height, padding);
}

void BindAtlas(script::Module& module) {
    // Defaults belongs to the entry just before it, so its place in the chain matters: New() means
    // MakeAtlas(1024, 1024, 0), and Clear() passes true. An entry inserted between the two would
    // take over the defaults.
    module.Class<Atlas>("RuntimeAtlas.Atlas")
        .Function("New", MakeAtlas)
        .Defaults(1024, 1024, 0)
        .Method("Destroy", &Atlas::Destroy)
        .Method("Clear", &Atlas::Clear)
        .Defaults(true)
        .Method("GetSprite", &Atlas::GetSprite)
        .Method("AddSprite", &Atlas::AddSprite)
        .Method("Build", &Atlas::Build)
        .StaticField("Capacity", &Atlas::Capacity)
        .Field("PixelsPerUnit", &Atlas::PixelsPerUnit)
        .Field("Mat", &Atlas::Mat)
        .Property("RT", &Atlas::RT)
        .Property("MainTexture", &Atlas::MainTexture);

    module.Class<UIRuntimeAtlas, Component>("UIRuntimeAtlas")
        .Method("Init", &UIRuntimeAtlas::Init)
        .Method("SetSprite", &UIRuntimeAtlas::SetSprite)
        .Method("ReplaceAllImage", &UIRuntimeAtlas::ReplaceAllImage)
        .Field("Size", &UIRuntimeAtlas::Size)
        .Field("Format", &UIRuntimeAtlas::Format)
        .Field("InitOnAwake", &UIRuntimeAtlas::InitOnAwake)
        .Field("ReplacePrefabSprites", &UIRuntimeAtlas::ReplacePrefabSprites)
        .Field("IncludeInactive", &UIRuntimeAtlas::IncludeInactive)
        .Field("HookOnEnable", &UIRuntimeAtlas::HookOnEnable)
        .Field("DisplayAtlas", &UIRuntimeAtlas::DisplayAtlas)
        .Field("ExceptNames", &UIRuntimeAtlas::ExceptNames)
        .Field("Collections", &UIRuntimeAtlas::Collections)
        .Property("Atlas", &UIRuntimeAtlas::Atlas);
}

const RegisterBinding kAtlasBinding(BindAtlas);

}  // namespace
