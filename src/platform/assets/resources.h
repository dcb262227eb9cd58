#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"

/// The assets inside the installed package, which are there before any bundle, and behind them the built-in ones. A
/// path is that of the file in the content's "resources" folder, without suffix and in any case. Repeated loads give
/// the same object.
namespace engine::Resources {

/// Makes the packaged scenes loadable by name. Call it once the engine has started.
void Mount();

/// The file's main asset of that kind, or none.
Ref<Object> Load(std::string_view path, ObjectKind kind);
/// All assets of that kind in the file, or in the folder of that path, in order.
std::vector<Ref<Object>> LoadAll(std::string_view path, ObjectKind kind);

template <class T>
Ref<T> Load(std::string_view path) {
    return Load(path, ObjectKind::Of<T>()).template As<T>();
}

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view path) {
    std::vector<Ref<T>> assets;
    for (const Ref<Object>& asset : LoadAll(path, ObjectKind::Of<T>())) assets.push_back(asset.As<T>());
    return assets;
}

/// Whether a scene of that name is inside the package.
bool HasScene(std::string_view name);

/// Destroys every asset that nothing refers to, packaged ones included, and returns how many.
int UnloadUnused();

}  // namespace engine::Resources
