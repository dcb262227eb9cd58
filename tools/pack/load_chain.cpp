#include "pack/load_chain.h"

#include <algorithm>

#include "pack/source_bundle.h"
#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/base/strings.h"

using namespace engine;

namespace pack {

bool LoadChain::LoadOnItsOwn(SourceBundle& bundle, const std::string& path) {
    if (m_InLongChain.contains({&bundle, path})) return false;
    m_Links = {{&bundle, path}};
    m_ReferencedFault.reset();
    m_ClosesCircle = false;
    m_RefusedAtLimit.reset();
    const ScopeExit done([this] { m_Links.clear(); });
    try {
        bundle.LoadFile(path);
        return true;
    } catch (const ContentError& error) {
        if (m_RefusedAtLimit) MarkRestOfLongChain();
        // A file's loader wraps the fault of a file that it refers to in its own place, so that text is within.
        const bool followsFromAnother = m_ReferencedFault && Contains(error.what(), *m_ReferencedFault);
        if (followsFromAnother && !m_ClosesCircle) return false;
        throw;
    }
}

Ref<Object> LoadChain::LoadReferenced(SourceBundle& owner, const AssetStore::Match& match,
                                      const AssetReference& reference) {
    if (m_Links.empty()) return owner.LoadMatch(match, reference);
    const Link& first = m_Links.front();
    if (first.bundle == &owner && first.path == match.path) m_ClosesCircle = true;
    // The store itself tells of a file that refers back to itself.
    if (Holds(owner, match.path)) return owner.LoadMatch(match, reference);

    m_Links.push_back({&owner, match.path});
    const ScopeExit done([this] { m_Links.pop_back(); });
    try {
        owner.LoadFile(match.path);
    } catch (const ContentError& error) {
        m_ReferencedFault = error.what();
        if (AssetStore::IsRefusingLongChain()) {
            m_InLongChain.emplace(&owner, match.path);
            // The first link to fail on the way back up is the one that was refused.
            if (!m_RefusedAtLimit) m_RefusedAtLimit = Link{&owner, match.path};
        }
        throw;
    }
    return owner.LoadMatch(match, reference);
}

void LoadChain::MarkRestOfLongChain() {
    // Each step loads from the link last refused, as deep as a load may nest, and so notes the next part of the chain.
    while (const std::optional<Link> next = std::exchange(m_RefusedAtLimit, std::nullopt)) {
        m_Links = {*next};
        try {
            next->bundle->LoadFile(next->path);
        } catch (const ContentError&) {
            // Told where it lies: as the chain's, or as its own file's when that is loaded on its own.
        }
    }
}

bool LoadChain::Holds(const SourceBundle& bundle, const std::string& path) const {
    return std::ranges::any_of(m_Links, [&](const Link& link) { return link.bundle == &bundle && link.path == path; });
}

}  // namespace pack
