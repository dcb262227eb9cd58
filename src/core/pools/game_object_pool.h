#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/common.h"
#include "platform/script/callback.h"

namespace GameBase {

/// The copies of one template: a queue of free ones, and a list of all it has made.
class GameObjectPool : public std::enable_shared_from_this<GameObjectPool> {
public:
    using InitializeFunc = engine::Action<Ref<GameObject>>;
    struct Excute : engine::Action<Ref<GameObject>> {
        using Callback::Callback;
    };
    using Objects = std::vector<Ref<GameObject>>;

    /// Makes `_iCount` objects ahead. `initializeFunc` runs once on each object that the pool makes.
    GameObjectPool(std::string name, Ref<GameObject> _kPrefab, int _iCount, InitializeFunc initializeFunc,
                   bool _bSetActiveRecursively, const Ref<GameObject>& _kParent, bool _bIsCreateFromAB);

    /// None, when the template is gone or the next free object has been destroyed.
    Ref<GameObject> Spawn(Vector3 _kPosition, Quaternion _kRotation);
    /// Takes any object, also one it did not make. False, after logging, when that is free already.
    bool UnSpawn(const Ref<GameObject>& object);
    /// Takes back the objects that are active.
    void UnSpawnAll();
    /// Destroys every object. The pool can be used again.
    void ClearAll(bool _bImmediately);
    /// Makes sure that `_iCount` objects are free.
    void PrePopulate(int _iCount);
    void SetActive(const Ref<GameObject>& object, bool _bActive) const;
    void ForEach(const Excute& callback, bool activeOnly) const;

    const std::string& GetName() const { return m_sName; }
    int GetActiveCount() const { return GetAllCount() - GetAvailableCount(); }
    int GetAvailableCount() const { return static_cast<int>(m_kUnspawnObjects.size()); }
    int GetAllCount() const { return static_cast<int>(m_kAllObjects.size()); }
    Objects GetUnspawnObjects() const { return {m_kUnspawnObjects.begin(), m_kUnspawnObjects.end()}; }
    const Objects& GetAllObjects() const { return m_kAllObjects; }

    Ref<GameObject> Prefab;
    float LastUseTime = 0;  // when the pool module last handed this pool out
    int RefCount = 0;
    bool IsCreateFromAB;  // the pool module holds a bundle reference for the template

private:
    void MakeAhead();
    /// Lists and initialises a new copy.
    void Enrol(const Ref<GameObject>& object);

    std::string m_sName;
    std::deque<Ref<GameObject>> m_kUnspawnObjects;
    Objects m_kAllObjects;
    InitializeFunc m_kInitializeFunc;
    bool m_bSetActiveRecursively;
    Ref<Transform> m_kParent;
};

using PoolPtr = std::shared_ptr<GameObjectPool>;

}  // namespace GameBase
