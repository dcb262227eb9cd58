/*
 * Exposes renderers, meshes, trails and particle systems to scripts. BindRenderers covers the
 * Renderer base, the mesh and sprite renderers and primitive creation, while BindEffects adds
 * trails and particles, which name Renderer as their base and so build on the first binder's
 * table. Most entries point directly at engine members; a few small adapters handle null, copying
 * and number conversion. Both binders are handed over through the constants at the end.
 */
#include "binding/binding.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/renderers/trail_renderer.h"

using namespace engine;

namespace {

// Takes a pointer so that a script can pass nil. Nil becomes an empty block, which replaces
// whatever block was set before, so it works as a way to clear the overrides.
void SetPropertyBlock(Renderer& renderer, const MaterialPropertyBlock* block) {
    renderer.SetPropertyBlock(block ? *block : MaterialPropertyBlock());
}

void BindRenderers(script::Module& module) {
    // Reading material and sharedMaterial goes through different getters, but writing either one
    // ends in SetSharedMaterial; the plural pair follows the same pattern. GetPropertyBlock fills
    // a block supplied by the caller and overwrites all it held, so a script has to create the
    // block first and can use it again for later calls.
    module.Class<Renderer, Component>("OrvoEngine.Renderer")
        .Property("material", &Renderer::GetMaterial, &Renderer::SetSharedMaterial)
        .Property("materials", &Renderer::GetMaterials, &Renderer::SetSharedMaterials)
        .Property("sharedMaterial", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial)
        .Property("sharedMaterials", &Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials)
        .Property("sortingLayerName", &Renderer::GetSortingLayerName, &Renderer::SetSortingLayerName)
        .Property("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder)
        .Property("bounds", &Renderer::GetBounds)
        .Method("GetPropertyBlock", [](Renderer& self, MaterialPropertyBlock& into) { into = self.GetPropertyBlock(); })
        .Method("SetPropertyBlock", SetPropertyBlock);
    // The count is taken from the mesh data at each read, so it follows changes to the vertices.
    // The cast turns the container's unsigned size into the int that scripts receive.
    module.Class<Mesh, Object>("OrvoEngine.Mesh")
        .Property("bounds", &Mesh::GetBounds)
        .Property("vertexCount", [](Mesh& mesh) { return static_cast<int>(mesh.GetData().vertices.size()); });
    // The mesh is set through a function, whereas the two lightmap values are written straight
    // into the members with no engine code in between.
    module.Class<MeshRenderer, Renderer>("OrvoEngine.MeshRenderer")
        .Property("mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh)
        .Field("lightmapIndex", &MeshRenderer::lightmapIndex)
        .Field("lightmapScaleOffset", &MeshRenderer::lightmapScaleOffset);
    // Bones are read and assigned as a whole through GetBones and SetBones; there is no entry here
    // for changing a single one.
    module.Class<SkinnedMeshRenderer, Renderer>("OrvoEngine.SkinnedMeshRenderer")
        .Property("mesh", &SkinnedMeshRenderer::GetMesh, &SkinnedMeshRenderer::SetMesh)
        .Property("bones", &SkinnedMeshRenderer::GetBones, &SkinnedMeshRenderer::SetBones);
    module.Class<SpriteRenderer, Renderer>("OrvoEngine.SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color);
    // Extend adds a function to the GameObject table instead of declaring a class. The
    // PrimitiveType enum follows because scripts need its values to call CreatePrimitive.
    module.Extend<GameObject>().Function("CreatePrimitive", CreatePrimitive);
    module.Enum<PrimitiveType>("OrvoEngine.PrimitiveType");
}

void BindEffects(script::Module& module) {
    // Width, color and time are plain members that scripts can set, but positionCount has no
    // setter: Clear is the entry offered here for changing the recorded points.
    module.Class<TrailRenderer, Renderer>("OrvoEngine.TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Property("positionCount", &TrailRenderer::GetPositionCount)
        .Method("Clear", &TrailRenderer::Clear);
    // Play, Stop and Clear each need their own Defaults call, since a default covers just the
    // entry before it. Calling Play() is thus the same as Play(true). Emit has no defaults, so its
    // arguments must all be given. The three state values, isPlaying, isEmitting and
    // particleCount, are computed by getters and cannot be assigned.
    module.Class<ParticleSystem, Renderer>("OrvoEngine.ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playbackSpeed", &ParticleSystem::playbackSpeed)
        .Field("rate", &ParticleSystem::rate)
        .Field("color", &ParticleSystem::color)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("isEmitting", &ParticleSystem::IsEmitting)
        .Property("particleCount", &ParticleSystem::GetParticleCount)
        .Method("Emit", &ParticleSystem::Emit)
        .Method("Play", &ParticleSystem::Play)
        .Defaults(true)
        .Method("Stop", &ParticleSystem::Stop)
        .Defaults(true)
        .Method("Clear", &ParticleSystem::Clear)
        .Defaults(true);
}

// The order of these two lines puts the Renderer base ahead of the trail and particle classes that
// derive from it.
const RegisterBinding kRenderersBinding(BindRenderers);
const RegisterBinding kEffectsBinding(BindEffects);

}  // namespace
