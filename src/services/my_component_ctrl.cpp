/*
 * Finds or makes scene objects by name and keeps a record of them, so that they can be destroyed
 * later by name or all at once. `Attach` first gets the object here, then records it once its
 * component is in place.
 */
#include "services/my_component_ctrl.h"

#include <map>

#include "platform/scene/scene_manager.h"

namespace {

std::map<std::string, Ref<GameObject>> ComponentObjDic;
const engine::ClassState kComponentObjState(ComponentObjDic);

}  // namespace

Ref<GameObject> MyComponentCtrl::FindOrMake(const std::string& name, bool isNewObj, const Ref<GameObject>& mainObj,
                                            bool _bIsSubObj) {
    // No search by name happens here; with a `mainObj`, the name serves only as the key of the
    // record.
    if (!isNewObj) return mainObj ? mainObj : GameObject::Create(name);
    if (const Ref<GameObject> existing = GameObject::Find(name)) return existing;
    return mainObj && _bIsSubObj ? GameObject::Create(name, mainObj->transform()) : GameObject::Create(name);
}

void MyComponentCtrl::Record(const std::string& name, const Ref<GameObject>& object, bool _bDontDestoryOnLoad) {
    if (!object) return;
    if (_bDontDestoryOnLoad) engine::KeepAcrossScenes(*object);
    // A record whose object was destroyed some other way counts as none, or its successor could not be destroyed here.
    Ref<GameObject>& recorded = ComponentObjDic[name];
    // The first live object of a name keeps the record.
    if (!recorded) recorded = object;
}

void MyComponentCtrl::DestoryObj(const std::string& name) {
    // The entry leaves the map before its object is destroyed. An unknown name gives an empty
    // handle, and nothing happens.
    const auto entry = ComponentObjDic.extract(name);
    if (entry) engine::Destroy(entry.mapped());
}

void MyComponentCtrl::DestoryAllObj() {
    // The map is emptied first and the loop walks the old contents, so a change to the map during
    // a destroy cannot upset the loop.
    for (const auto& [name, object] : std::exchange(ComponentObjDic, {})) engine::Destroy(object);
}
