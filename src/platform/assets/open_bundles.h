#pragma once

#include <memory>
#include <vector>

#include "platform/assets/asset_bundle.h"

namespace engine {

/// Knows which bundles are open, for references and for scenes. A `Single`; from its first use on it is where the
/// scene manager finds scenes. Where two bundles fit, the one opened later counts.
class OpenBundles {
public:
    /// In the package's root: the bundle of the packaged resources and scenes.
    static constexpr std::string_view kPackagedFileName = "resources.pack";

    OpenBundles();

    void Add(const std::shared_ptr<AssetBundle>& bundle);
    void Remove(const AssetBundle& bundle);
    int Count() const;

    /// The open bundle with the stem of that name.
    std::shared_ptr<AssetBundle> FindAnyVariant(std::string_view name) const;
    std::shared_ptr<AssetBundle> FindWithScene(std::string_view scene);

    /// Opens it on first use; none when the package has no resources.
    std::shared_ptr<AssetBundle> Packaged();
    /// Makes `Packaged` read the file anew.
    void ForgetPackaged() { m_Packaged.reset(); }

private:
    std::shared_ptr<AssetBundle> FindLatest(const std::function<bool(const AssetBundle&)>& fits) const;

    std::vector<std::weak_ptr<AssetBundle>> m_Bundles;
    std::optional<std::shared_ptr<AssetBundle>> m_Packaged;
};

}  // namespace engine
