#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/asset_store.h"

namespace pack {

class SourceBundle;

/// The files that are loading, each because the one before it refers to it, down from a file that the packer loads
/// on its own. It tells a file's own fault from one that only follows from the fault of a file that it refers to:
/// that one is told once, where its own file is loaded.
class LoadChain {
public:
    /// Loads a file on its own and throws its fault as a `ContentError`. Returns false, and throws nothing, when the
    /// fault only follows from that of a file that it refers to.
    bool LoadOnItsOwn(SourceBundle& bundle, const std::string& path);
    /// Loads what answers a reference from the file last in the chain.
    engine::Ref<engine::Object> LoadReferenced(SourceBundle& owner, const engine::AssetStore::Match& match,
                                               const engine::AssetReference& reference);

private:
    struct Link {
        SourceBundle* bundle;
        std::string path;
    };

    /// Notes the files of a long chain past the one refused, which would each seem to begin a chain of their own.
    void MarkRestOfLongChain();
    bool Holds(const SourceBundle& bundle, const std::string& path) const;

    std::vector<Link> m_Links;
    /// The files of a chain too long to load, each of whose faults follows from that of the file that begins it.
    std::set<std::pair<const SourceBundle*, std::string>> m_InLongChain;
    std::optional<Link> m_RefusedAtLimit;          // the link of a chain too long to load that was refused
    std::optional<std::string> m_ReferencedFault;  // of the file that the first one refers to
    bool m_ClosesCircle = false;                   // a circle back to the first file is a fault of each file in it
};

}  // namespace pack
