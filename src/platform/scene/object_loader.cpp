/*
 * Turns JSON into trees of template objects. `AddRoot` makes a root and fills it recursively with
 * components and children, while each component's fields are put aside in `m_Pending`. `Finish`
 * reads those fields, notifies the components and hands the roots over, so it must come after the
 * last `AddRoot`. Until then the loader owns the roots, and its destructor destroys them if
 * anything throws.
 */
#include "platform/scene/object_loader.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/scene/component_type.h"
#include "platform/scene/copy_budget.h"
#include "platform/scene/instantiate.h"

namespace engine {
namespace {

constexpr std::string_view kObjectKeys[] = {"name",     "template", "active", "tag",        "layer",
                                            "position", "rotation", "scale",  "components", "children"};

/// An object's keys that begin with a capital are components: "Turntable": {"m_fSpeed": 30}.
bool NamesComponent(const std::string& key) {
    // None of `kObjectKeys` begins with a capital, so the two sets of keys cannot collide.
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// Builds trees in two passes: all objects and components first, so that the fields can then refer to any of them.
class ObjectLoader {
public:
    ObjectLoader(const std::string& source, AssetResolver* assets, bool isScene) {
        m_Context.source = source;
        m_Context.assets = assets;
        m_Context.isScene = isScene;
    }

    ~ObjectLoader() {
        // After a successful `Finish` this list is empty; otherwise it holds the roots of a load
        // that was broken off.
        for (GameObject* unfinished : m_Context.roots) DestroyImmediate(unfinished);
    }

    FieldReader Open(const Json& document) const { return {document, m_Context}; }

    void AddRoot(const FieldReader& node, const std::string& defaultName) {
        GameObject& root = MakeObject(node, defaultName);
        // Registered before it is filled, so that a failure inside `Fill` still finds the root
        // among those to destroy.
        m_Context.roots.push_back(&root);
        Fill(root, node);
    }

    std::vector<Ref<GameObject>> Finish() {
        for (const auto& [component, fields] : m_Pending) {
            m_Context.owner = &component->gameObject();
            // "type" and "enabled" are named apart from the fields because `AddComponents` has
            // already dealt with them.
            ComponentType::Of(*component).GetFields().Read(*component, fields, {"type", "enabled"});
        }
        for (const GameObject* root : m_Context.roots) {
            for (const GameObject* object : root->Subtree()) {
                // Runs in a loop of its own, after all fields are read, so that a component that
                // looks at another here sees its loaded values.
                for (Component* component : object->AllComponents()) component->OnFieldsChanged();
            }
        }
        // Emptying the list gives up ownership: from here on the destructor leaves the roots
        // alone. Any throw before this line destroys them all.
        const std::vector<GameObject*> roots = std::exchange(m_Context.roots, {});
        return {roots.begin(), roots.end()};
    }

private:
    struct PendingFields {
        Ref<Component> component;
        FieldReader fields;
    };

    /// A load past the bound of its copies fails at the place that passed it.
    template <class Action>
    static auto Blaming(const FieldReader& blamed, const Action& action) {
        // Rethrows an `Error` from `action` as a failure at `blamed`, so that the message names a
        // place in the document.
        try {
            return action();
        } catch (const Error& error) {
            blamed.Fail(error.what());
        }
    }

    /// A new root among the templates: empty, or a copy of the template that the node names.
    GameObject& MakeObject(const FieldReader& node, const std::string& defaultName) {
        if (!node.Has("template")) {
            Blaming(node, [&] { m_Budget.SpendOnObjectOf(m_Context.source); });
            return *GameObject::CreateTemplate(defaultName.empty() ? "GameObject" : defaultName);
        }
        const Ref<GameObject> original = node["template"].ReadAsset(ObjectKind::Of<GameObject>()).As<GameObject>();
        if (!original) node["template"].Fail("no such template");
        GameObject& copy = *Blaming(node["template"], [&] { return CopyAsTemplate(*original); });
        // An empty default keeps the name that the template has. A "name" in the node is applied
        // later, by `Fill`, and wins over both.
        if (!defaultName.empty()) copy.SetName(defaultName);
        return copy;
    }

    void Fill(GameObject& object, const FieldReader& node) {
        // Checks every key before any is applied. Component keys pass here, and an unknown
        // component is reported by `AddComponents`.
        node.ForEachMember([](const std::string& key, const FieldReader& value) {
            if (NamesComponent(key)) return;
            if (std::ranges::find(kObjectKeys, key) == std::end(kObjectKeys)) value.Fail("an object has no such key");
        });
        if (node.Has("name")) object.SetName(node["name"].ReadText());
        if (node.Has("active")) object.SetActive(node["active"].ReadBool());
        if (node.Has("tag")) object.SetTag(node["tag"].ReadText());
        // Recursive, so that children copied from a template follow. It must come before
        // `AddChildren`, where new children take over this object's layer: under a parent on layer
        // 5, a child without a "layer" also gets 5.
        if (node.Has("layer")) object.SetLayerRecursively(ReadLayer(node["layer"]));
        AddComponents(object, node);
        ReadPose(object.transform(), node);
        if (node.Has("children")) AddChildren(object, node["children"]);
    }

    static void ReadPose(Transform& transform, const FieldReader& node) {
        if (node.Has("position")) transform.SetLocalPosition(Read<Vector3>(node["position"]));
        if (node.Has("rotation")) transform.SetLocalRotation(Read<Quaternion>(node["rotation"]));
        if (node.Has("scale")) transform.SetLocalScale(Read<Vector3>(node["scale"]));
    }

    template <class T>
    static T Read(const FieldReader& reader) {
        T value;
        ReadValue(value, reader);
        return value;
    }

    void AddComponents(GameObject& object, const FieldReader& node) {
        // What a nested template brought along is changed, one entry a component, rather than added again.
        std::vector<Ref<Component>> inherited(object.AllComponents().begin(), object.AllComponents().end());
        const auto add = [&](const std::string& typeName, const FieldReader& entry, const FieldReader& blamed) {
            const ComponentType* type = ComponentType::Find(typeName);
            if (!type) blamed.Fail(Format("unknown component \"{0}\"", typeName));

            // Matches the exact type, not subclasses. A matched entry is set to null below, so the
            // next entry of that type goes to the next component: with two inherited and three
            // entries, the first two are changed and the third is added.
            const auto same = std::ranges::find_if(inherited, [type](const Ref<Component>& component) {
                return component && &ComponentType::Of(*component) == type;
            });
            const Ref<Component> component =
                same == inherited.end() ? Add(object, *type, blamed) : std::exchange(*same, nullptr);
            // Applied at once, unlike the fields, which wait for `Finish`.
            if (entry.Has("enabled")) component->SetEnabled(entry["enabled"].ReadBool());
            m_Pending.push_back({component, entry});
        };

        node.ForEachMember([&](const std::string& key, const FieldReader& value) {
            // In this form the key itself is the type. A "type" inside has to be refused here,
            // since `Finish` names it as an expected key.
            if (NamesComponent(key) && value.Has("type")) value["type"].Fail("unknown field");
            if (NamesComponent(key)) add(key, value, value);
            if (key != "components") return;
            // The list form can name the same type more than once. Faults in the type are blamed
            // on the "type" value, not on the whole entry.
            for (const FieldReader& entry : value.Items()) add(entry["type"].ReadText(), entry, entry["type"]);
        });
    }

    static Ref<Component> Add(GameObject& object, const ComponentType& type, const FieldReader& blamed) {
        try {
            return object.AddComponent(type);
        } catch (const Error& error) {
            blamed.Fail(error.what());
        }
    }

    void AddChildren(GameObject& object, const FieldReader& list) {
        // Taken before the loop adds any, so nodes match only children that came with a template.
        // Two nodes named "Leg" under a new object therefore make two children.
        const std::vector<Ref<Transform>> inherited = object.transform().GetChildren();
        for (const FieldReader& node : list.Items()) {
            const std::string name = node.Has("name") ? node["name"].ReadText() : "";
            const auto same = std::ranges::find(inherited, name, [](const auto& child) { return child->GetName(); });
            // A node without a "template" changes the inherited child of the same name in place.
            // One with a "template" makes a new child, even if the name is taken.
            if (same != inherited.end() && !node.Has("template")) {
                Fill((*same)->gameObject(), node);
                continue;
            }
            GameObject& child = MakeObject(node, name);
            // A copied template keeps the layers it has, and only a newly made child takes the
            // parent's. A "layer" in the node still overrides either in `Fill`.
            if (!node.Has("template")) child.SetLayer(object.GetLayer());
            // Attached before it is filled, so that a failure in `Fill` destroys the child
            // together with its root.
            child.transform().SetParent(object.transform(), false);
            Fill(child, node);
        }
    }

    CopyBudget m_Budget;  // for the whole load, with the templates that it copies
    ReadContext m_Context;
    std::vector<PendingFields> m_Pending;
};

}  // namespace

Ref<GameObject> LoadTemplate(const Json& document, const std::string& name, const std::string& source,
                             AssetResolver* assets) {
    ObjectLoader loader(source, assets, false);
    loader.AddRoot(loader.Open(document), name);
    // Exactly one root was added, so `front` has an element.
    return loader.Finish().front();
}

std::vector<Ref<GameObject>> LoadSceneObjects(const Json& document, const std::string& source, AssetResolver* assets) {
    ObjectLoader loader(source, assets, true);
    const FieldReader scene = loader.Open(document);
    // Refuses stray keys before any object is built.
    scene.ForEachMember([](const std::string& key, const FieldReader& value) {
        if (key != "objects") value.Fail("a scene has no such key");
    });
    // The empty default leaves an unnamed root called "GameObject", or whatever its template is
    // called.
    for (const FieldReader& node : scene["objects"].Items()) loader.AddRoot(node, "");
    return loader.Finish();
}

}  // namespace engine
