/*
 * Hands out copies of a template and takes them back for reuse. `Spawn` takes from the front of
 * the free queue, or makes a copy when it is empty, and `UnSpawn` appends to the end. Switching an
 * object on or off can run hooks that call back into the pool, so the list of all copies is copied
 * or emptied before it is walked.
 */
#include "core/pools/game_object_pool.h"

#include <algorithm>

namespace GameBase {
namespace {

// Far beyond any real use; a wrong count from a script must not fill the memory.
constexpr int kMostObjectsAhead = 10'000;

void CheckCountAhead(const std::string& pool, int _iCount) {
    // 10,000 passes and 10,001 throws; a negative count passes too, and the callers' loops then
    // make nothing.
    if (_iCount > kMostObjectsAhead) throw Error("pool \"{0}\" cannot make {1} objects ahead", pool, _iCount);
}

/// Each copy would otherwise hold all earlier ones.
void CheckParent(const std::string& pool, const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
    if (prefab && parent && parent->IsChildOf(prefab->transform())) {
        throw Error("pool \"{0}\" cannot keep its objects inside its template", pool);
    }
}

}  // namespace

GameObjectPool::GameObjectPool(std::string name, Ref<GameObject> _kPrefab, int _iCount, InitializeFunc initializeFunc,
                               bool _bSetActiveRecursively, const Ref<GameObject>& _kParent, bool _bIsCreateFromAB)
    : Prefab(std::move(_kPrefab)),
      IsCreateFromAB(_bIsCreateFromAB),
      m_sName(std::move(name)),
      m_kInitializeFunc(std::move(initializeFunc)),
      m_bSetActiveRecursively(_bSetActiveRecursively),
      m_kParent(_kParent ? &_kParent->transform() : nullptr) {
    CheckCountAhead(m_sName, _iCount);
    // No shared pointer owns the pool yet, so `m_kInitializeFunc` runs here before the creator has
    // the pool.
    for (int i = 0; i < _iCount; ++i) MakeAhead();
}

void GameObjectPool::MakeAhead() {
    CheckParent(m_sName, Prefab, m_kParent);
    const Ref<GameObject> object = Prefab ? engine::Instantiate(*Prefab, {}, {}, m_kParent) : nullptr;
    if (!object) return Log::Info("GameObjectPool null == kObject");
    Enrol(object);
    m_kUnspawnObjects.push_back(object);
    SetActive(object, false);
}

void GameObjectPool::Enrol(const Ref<GameObject>& object) {
    m_kAllObjects.push_back(object);
    m_kInitializeFunc(object);
}

Ref<GameObject> GameObjectPool::Spawn(Vector3 _kPosition, Quaternion _kRotation) {
    const auto keepAlive = weak_from_this().lock();  // the object's hooks may drop this pool
    Ref<GameObject> object;
    if (m_kUnspawnObjects.empty()) {
        CheckParent(m_sName, Prefab, m_kParent);
        if (Prefab) object = engine::Instantiate(*Prefab, _kPosition, _kRotation);
        if (!object) {
            Log::Error("Spawnnull == kObject AvailableObjects.Count:{0}", GetAvailableCount());
            return nullptr;
        }
        object->transform().SetParent(m_kParent);
        Enrol(object);
    } else {
        // An object destroyed while it was free is null here. It still leaves the queue, so the
        // next `Spawn` moves on to the one behind it.
        object = m_kUnspawnObjects.front();
        if (object) {
            object->transform().SetPosition(_kPosition);
            object->transform().SetRotation(_kRotation);
        }
        m_kUnspawnObjects.pop_front();
    }
    SetActive(object, true);
    return object;
}

bool GameObjectPool::UnSpawn(const Ref<GameObject>& object) {
    if (!object) return false;
    // Queued twice, one object would be handed to two users.
    if (std::ranges::find(m_kUnspawnObjects, object) != m_kUnspawnObjects.end()) {
        Log::Error("Object has UnSpawn!{0}\n{1}", object->GetName(), Log::ScriptStack());
        return false;
    }
    const auto keepAlive = weak_from_this().lock();
    // Queued before it is switched off, so a hook that returns the object again meanwhile meets
    // the check above.
    m_kUnspawnObjects.push_back(object);
    object->transform().SetParent(m_kParent);
    SetActive(object, false);
    return true;
}

void GameObjectPool::UnSpawnAll() {
    const auto keepAlive = weak_from_this().lock();
    for (const Ref<GameObject>& object : Objects(m_kAllObjects)) {
        if (!object) {
            Log::Error("[UnSpawnAll]error:{0}", m_sName);
        } else if (object->IsActiveSelf()) {
            // Free objects are inactive and do not get here, which spares them the error for a
            // second return.
            UnSpawn(object);
        }
    }
}

void GameObjectPool::ClearAll(bool _bImmediately) {
    m_kUnspawnObjects.clear();
    // Both lists are empty before the first object is destroyed, so a hook that runs meanwhile
    // cannot spawn one that is about to go.
    for (const Ref<GameObject>& object : std::exchange(m_kAllObjects, {})) {
        _bImmediately ? engine::DestroyImmediate(object) : engine::Destroy(object);
    }
}

void GameObjectPool::PrePopulate(int _iCount) {
    CheckCountAhead(m_sName, _iCount);
    Objects objects;
    for (int i = 0; i < _iCount; ++i) {
        // The objects are held until the loop ends, or `Spawn` would hand out the same one again.
        // With 3 free and a count of 5, it takes those 3 and makes 2, and all 5 go back.
        objects.push_back(Spawn({}, {}));
        SetActive(objects.back(), false);
    }
    for (const Ref<GameObject>& object : objects) UnSpawn(object);
}

void GameObjectPool::SetActive(const Ref<GameObject>& object, bool _bActive) const {
    if (!object) return;
    // Switching off needs the root alone, as everything below an inactive object is inactive too.
    // Recursive switching on also wakes children that were switched off by themselves.
    if (!_bActive || !m_bSetActiveRecursively) return object->SetActive(_bActive);
    for (GameObject* node : object->Subtree()) node->SetActive(true);
}

void GameObjectPool::ForEach(const Excute& callback, bool activeOnly) const {
    for (const Ref<GameObject>& object : Objects(m_kAllObjects)) {
        // Without `activeOnly` the callback also gets null for objects that have been destroyed.
        if (!activeOnly || (object && object->IsActiveInHierarchy())) callback(object);
    }
}

}  // namespace GameBase
