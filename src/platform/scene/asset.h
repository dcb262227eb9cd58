#pragma once

#include <string>
#include <utility>

#include "platform/scene/object.h"

namespace engine {

/// An object outside the scenes, such as a texture or a clip. Make one with `CreateAsset`. It lasts until it is
/// destroyed, or until `UnloadUnusedAssets` finds that no `Ref` points to it.
class Asset : public Object {
public:
    const std::string& GetName() const final { return m_Name; }
    void SetName(std::string name) final { m_Name = std::move(name); }

    ~Asset() override;

protected:
    Asset();

    /// Runs while handles are still true. Free native resources in the destructor.
    virtual void OnDestroy() {}

private:
    void Dispose() final;

    std::string m_Name;
    bool m_IsDying = false;
};

template <class T, class... Args>
Ref<T> CreateAsset(Args&&... args) {
    return new T(std::forward<Args>(args)...);  // the engine owns it from its constructor on
}

/// Destroys the assets and templates that nothing refers to, and returns how many. Those that only they referred to
/// follow at the frame's end.
int UnloadUnusedAssets();

/// Destroys every asset, at shutdown.
void DestroyAllAssets();

}  // namespace engine
