#pragma once

#include <optional>

#include "platform/scene/common.h"
#include "platform/script/handles.h"

namespace OrvoFramework {

/// Stateless helpers that native code and scripts share.
class Util {
public:
    // Scripts and the application.

    /// Calls the script function `module.func`. None when it is missing, or when it fails, which is logged.
    template <class... Args>
    static std::optional<engine::LuaValues> CallMethod(std::string_view module, std::string_view func, Args&&... args) {
        engine::LuaValues values;
        (values.emplace_back(std::forward<Args>(args)), ...);
        return CallMethodWith(module, func, values);
    }
    static std::optional<engine::LuaValues> CallMethodWith(std::string_view module, std::string_view func,
                                                           const engine::LuaValues& args);
    /// Frees the assets that nothing refers to and the scripts' garbage.
    static void ClearMemory();
    static std::string GetVersionCodeOrBuildNumber();
    static int ClientCode() { return 1; }
    /// An installed client has nothing to check.
    static int CheckRuntimeFile() { return 0; }
    static bool CheckEnvironment() { return true; }
    static bool NetAvailable();
    static bool IsWifi();
    /// Milliseconds since 1970-01-01 UTC.
    static std::int64_t GetTime();

    // Files. The three folders end in "/".

    static std::string DataPath();
    /// `DataPath` as a URL.
    static std::string GetRelativePath();
    /// The installed package.
    static std::string AppContentPath();
    static std::string GetFileText(const std::string& path);
    /// The empty text and a size of 0 for a missing file.
    static std::string md5file(const std::string& file, std::int64_t& size);
    /// Subfolders stay.
    static void CheckAndDeleteAllFilesInDir(const std::string& path);

    // Texts and numbers.

    /// Compares the first `num` dotted parts: 1, 0 or -1. Throws for a part that is no integer.
    static int VersionCompare(std::string_view v1, std::string_view v2, int num);
    static std::string md5(std::string_view source);
    /// Every byte XOR the low 8 bits of `_iEncode`.
    static Bytes EncryptBuff(Bytes bytes, int _iEncode);
    /// The two leading units: 3661 reads "01H01M".
    static std::string ConvertSecondToString(int _iSecond, bool inChinese);
    /// Formats the time of day as {0}: "{0:HH:mm:ss}". Throws for a negative one.
    static std::string ConvertSecondToFormatString(std::string_view _sFmt, int _iSecond);
    static bool IsAbsoluteHttpPath(std::string_view url);
    static std::string GetFileExtName(std::string_view name);
    /// The text after the last "_".
    static std::string Uid(std::string_view uid);
    /// These take a number, a boolean, a text or nil, and round halves to even; `Float` keeps two decimals.
    static int Int(const engine::LuaValue& value);
    static std::int64_t Long(const engine::LuaValue& value);
    static float Float(const engine::LuaValue& value);
    static int Random(int min, int max) { return engine::Random::Range(min, max); }
    static float Random(float min, float max) { return engine::Random::Range(min, max); }

    // Object trees. A missing object gives none.

    static Ref<GameObject> Child(const Ref<Transform>& parent, std::string_view subnode);
    static Ref<GameObject> Child(const Ref<GameObject>& parent, std::string_view subnode);
    /// By a path from the object's parent.
    static Ref<GameObject> Peer(const Ref<Transform>& node, std::string_view subnode);
    static Ref<GameObject> Peer(const Ref<GameObject>& node, std::string_view subnode);
    /// By exact name, depth first.
    static Ref<Transform> FindInChildren(const Ref<Transform>& parent, std::string_view name);
    static Ref<GameObject> FindObjectInChildren(const Ref<Transform>& parent, std::string_view name);
    /// Walks from the scenes' roots, and creates what is missing.
    static Ref<GameObject> GetOrCreateObjByPath(std::string_view path);
    static Ref<Component> GetOrAddComponent(std::string_view path, const engine::ComponentType& type);
    static Ref<Component> GetOrAddComponent(const Ref<GameObject>& object, const engine::ComponentType& type);
    static std::string GetGameObjectNodePath(const Ref<GameObject>& object);
    /// Also of every descendant.
    static void SetLayer(const Ref<GameObject>& object, int _iLayerID);
    /// On the object and its active descendants.
    static void SetAllSubNodeComponentsState(const Ref<GameObject>& node_root, bool _bEnabled,
                                             engine::ObjectKind _kType);
    /// Last child first. The parent is an object or its transform.
    static void ClearChild(const Ref<Transform>& parent);
    static void ClearChild(const Ref<GameObject>& parent);
    /// Whether the main camera's ray through a screen point hits an object of that name.
    static bool TouchObjectbyName(Vector2 screenPoint, std::string_view hitName);

    /// The component of the descendant at `subnode`. `node` is an object or a component.
    template <class T, class Node>
    static Ref<T> Get(const Ref<Node>& node, std::string_view subnode) {
        const Ref<GameObject> child = node ? Child(Ref(&node->transform()), subnode) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }

    /// A fresh component in place of all of its class. `node` is an object or a component.
    template <class T, class Node>
    static Ref<T> Add(const Ref<Node>& node) {
        if (!node) return nullptr;
        const Ref<GameObject> object = node->transform().gameObject();
        for (const Ref<T>& old : object->GetComponents<T>()) engine::DestroyImmediate(old);
        return object->AddComponent<T>();
    }
};

}  // namespace OrvoFramework
