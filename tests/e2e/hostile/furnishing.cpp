/*
 * Finds the templates and scenes whose text mentions a component, instantiates one of them under a
 * new holder and returns a component of that type from the copy. The texts are read once and kept
 * for the whole process, while loading goes through the bundles that OpenSampleBundles holds. One
 * `choice` selects both the file and the component in it, each by remainder.
 */
#include "e2e/hostile/furnishing.h"

#include "e2e/hostile/sample_files.h"
#include "platform/assets/builtin_files.h"
#include "platform/assets/resources.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas/canvas.h"

using namespace engine;

namespace {

/// A template or a scene.
struct ObjectFile {
    std::string bundle;  // empty for a built-in one
    std::string name;
    std::string text;
};

std::vector<ObjectFile> ReadObjectFiles() {
    std::vector<ObjectFile> files;
    const auto add = [&](const std::string& bundle, const std::string& file, std::string_view text) {
        if (!file.ends_with(".template.json") && !file.ends_with(".scene.json")) return;
        // The name ends at the first dot, so "Door.template.json" becomes "Door".
        files.push_back({bundle, file.substr(0, file.find('.')), std::string(text)});
    };
    for (const std::string& file : BuiltinFiles::List()) add("", file, *BuiltinFiles::Find(file));
    for (const auto& bundle : ListSampleBundles()) {
        for (const ZipEntry& entry : ReadEntries(bundle)) add(bundle, entry.name, AsText(entry.content));
    }
    return files;
}

const std::vector<ObjectFile>& ObjectFiles() {
    static const std::vector<ObjectFile> files = ReadObjectFiles();
    return files;
}

std::vector<Ref<GameObject>> LoadRoots(const ObjectFile& file) {
    if (file.bundle.empty()) return {Resources::Load<GameObject>(file.name)};
    // The keys come from ListSampleBundles, as `file.bundle` does, so `at` finds the entry.
    AssetBundle& bundle = *Single<OpenSampleBundles>().byFile.at(file.bundle);
    if (bundle.HasScene(file.name)) return bundle.ReadScene(file.name);
    return {bundle.LoadAsset<GameObject>(file.name)};
}

/// The object that holds the copies.
Ref<GameObject> Place(const ObjectFile& file) {
    const auto holder = GameObject::Create(file.name);
    if (Contains(file.text, "RectTransform")) holder->AddComponent<Canvas>();
    for (const Ref<GameObject>& root : LoadRoots(file)) Instantiate(*root, &holder->transform());
    return holder;
}

}  // namespace

Ref<Component> FurnishWith(const std::string& componentName, int choice) {
    const ComponentType* type = ComponentType::Find(componentName);
    std::vector<const ObjectFile*> users;
    for (const ObjectFile& file : ObjectFiles()) {
        // The quotes keep "Text" from matching "TextPic". A match in the text is still no proof of
        // a component, hence the check for an empty `found` below.
        if (Contains(file.text, '"' + componentName + '"')) users.push_back(&file);
    }
    if (!type || users.empty()) return nullptr;
    const auto found =
        Place(*users[choice % users.size()])->FindComponentsInChildren(type->GetKind(), Inactive::Include);
    if (found.empty()) return nullptr;

    // With `choice` 7, three users and two components, this is the second component of the second
    // file.
    const Ref<Component> component = found[choice % found.size()];
    for (Ref<Transform> node = &component->transform(); node; node = node->GetParent())
        node->gameObject().SetActive(true);
    return component;
}
