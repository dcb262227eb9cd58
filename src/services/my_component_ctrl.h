#pragma once

#include <string>

#include "platform/scene/common.h"

/// Makes or finds the named scene objects that carry single-instance components, and remembers them by name.
class MyComponentCtrl {
public:
    /// With `isNewObj` the object is the active one of that name, or a new one (under `mainObj` when `_bIsSubObj`).
    /// Without, it is `mainObj` itself, or a new one. The component is added unless the object has one.
    template <class T>
    static Ref<T> Attach(const std::string& name, bool isNewObj, const Ref<GameObject>& mainObj = nullptr,
                         bool _bIsSubObj = true, bool _bDontDestoryOnLoad = false) {
        const Ref<GameObject> object = FindOrMake(name, isNewObj, mainObj, _bIsSubObj);
        const Ref<T> component = object->GetOrAddComponent<T>();
        Record(name, object, _bDontDestoryOnLoad);
        return component;
    }

    static void DestoryObj(const std::string& name);
    static void DestoryAllObj();

private:
    static Ref<GameObject> FindOrMake(const std::string& name, bool isNewObj, const Ref<GameObject>& mainObj,
                                      bool _bIsSubObj);
    static void Record(const std::string& name, const Ref<GameObject>& object, bool _bDontDestoryOnLoad);
};
