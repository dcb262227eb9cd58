#pragma once

#include <cstdint>
#include <vector>

namespace pack {

class SourceBundle;

/// Lets go of every loaded asset once they have come to hold more memory than a large picture would, so that the
/// packer's peak follows its largest asset, not the sum of them all. What was let go loads again when a later file
/// refers to it, as it loaded the first time.
class AssetMemoryBound {
public:
    explicit AssetMemoryBound(std::vector<SourceBundle*> bundles);

    /// Between two files that the packer loads on their own, when no load is under way.
    void Settle();

private:
    /// Loaded assets may hold this much before they are let go: far more than the sample's together, so that its
    /// assets load once each, and a small part of a picture of the largest size.
    static constexpr std::int64_t kMostHeld = std::int64_t{64} << 20;

    std::vector<SourceBundle*> m_Bundles;
    std::int64_t m_Floor;  // what the process held after the last letting go, or at the start
};

}  // namespace pack
