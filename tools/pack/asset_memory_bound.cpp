#include "pack/asset_memory_bound.h"

#include "pack/source_bundle.h"
#include "platform/os/process_memory.h"
#include "platform/scene/loop/destruction.h"

using namespace engine;

namespace pack {
namespace {

std::int64_t ResidentBytes() {
    return ProcessMemory::Measure().residentBytes;
}

}  // namespace

AssetMemoryBound::AssetMemoryBound(std::vector<SourceBundle*> bundles)
    : m_Bundles(std::move(bundles)), m_Floor(ResidentBytes()) {}

void AssetMemoryBound::Settle() {
    if (ResidentBytes() - m_Floor <= kMostHeld) return;
    for (SourceBundle* bundle : m_Bundles) bundle->ReleaseAssets(true);
    // Destroyed objects wait for the end of a frame, which the packer never reaches.
    Destruction::Reclaim();
    // What the allocator keeps of it would not come back by letting go again.
    m_Floor = ResidentBytes();
}

}  // namespace pack
