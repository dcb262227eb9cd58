/*
 * Turns the stems that each bundle needs into bundle names, and refuses needs that run in a
 * circle. `FindDependencies` builds the whole map first, since `CircleFinder` looks up each name
 * it meets there.
 */
#include "pack/dependencies.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace pack {
namespace {

/// Walks the dependencies depth first.
class CircleFinder {
public:
    explicit CircleFinder(const Dependencies& dependencies) : m_Dependencies(dependencies) {}

    void Visit(const std::string& bundle) {
        // Must come before the check of `m_Visited`, which holds the trail's bundles too and would
        // end the visit silently. With a -> b -> c -> b, the circle is told from its start as "b
        // -> c -> b", without a.
        if (const auto start = std::ranges::find(m_Trail, bundle); start != m_Trail.end()) {
            throw engine::ContentError("bundles need one another in a circle: {0} -> {1}",
                                       engine::Join({start, m_Trail.end()}, " -> "), bundle);
        }
        if (!m_Visited.insert(bundle).second) return;
        m_Trail.push_back(bundle);
        for (const std::string& dependency : m_Dependencies.at(bundle)) Visit(dependency);
        m_Trail.pop_back();
    }

private:
    const Dependencies& m_Dependencies;
    std::set<std::string> m_Visited;
    std::vector<std::string> m_Trail;
};

}  // namespace

Dependencies FindDependencies(const Content& content) {
    Dependencies dependencies;
    for (const SourceBundle* bundle : content.GetBundles()) {
        std::set<std::string> names;
        // Variants of one stem all get the union of their needs.
        for (const SourceBundle* variant : content.GetVariants(bundle->GetStem())) {
            // Each needed stem must have a bundle, as `front()` is taken unchecked; of several
            // variants, the first by name stands for all.
            for (const std::string& stem : variant->GetNeeds())
                names.insert(content.GetVariants(stem).front()->GetName());
        }
        dependencies[bundle->GetName()].assign(names.begin(), names.end());
    }

    CircleFinder finder(dependencies);
    for (const auto& [bundle, names] : dependencies) finder.Visit(bundle);
    return dependencies;
}

}  // namespace pack
