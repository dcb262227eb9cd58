/*
 * Keeps the account between template loads and the bundle references they take. A load is filed
 * under a new id, its answer removes it, and a cancellation or release that comes earlier decides
 * whether the answer keeps the reference or hands it back. `m_Answered` and `m_Cancelled` carry
 * that decision over to a later release.
 */
#include "core/bundles/prefab_loads.h"

#include "core/bundles/asset_bundle_module.h"
#include "platform/base/scope_exit.h"

namespace {

// Counts that reach zero are erased, so a name that is found stands for at least one load.
bool TakeOne(std::map<std::string, int>& counts, const std::string& name) {
    const auto found = counts.find(name);
    if (found == counts.end()) return false;
    if (--found->second == 0) counts.erase(found);
    return true;
}

void GiveReferenceBack(const std::string& name) {
    if (const auto module = AssetBundleModule::GetInst()) module->ReleaseResource(name, {}, true);
}

}  // namespace

int PrefabLoads::Start(const std::string& name, CallBack callback) {
    AssetBundleModule& module = *AssetBundleModule::GetInst();
    // Filed before the load starts, because the answer may come inside `LoadPrefabAsync` and must
    // find its entry.
    const int id = AddCallBack(name, std::move(callback));
    module.LoadPrefabAsync(name, [this, id, name](const Ref<GameObject>& prefab) { DoCallBack(id, name, prefab); });
    return id;
}

int PrefabLoads::AddCallBack(const std::string& name, CallBack callback) {
    m_kCallBackDict[++m_iCallBackID] = {name, std::move(callback)};
    return m_iCallBackID;
}

void PrefabLoads::DoCallBack(int id, const std::string& name, const Ref<GameObject>& prefab) {
    const auto entry = m_kCallBackDict.extract(id);
    const bool keepsReference = entry && !entry.mapped().isReleased;
    // Counted before the callback runs, so that a `Release` made inside it finds the load
    // answered.
    if (keepsReference) ++m_Answered[name];
    const engine::ScopeExit settle([&] {
        if (!keepsReference) GiveReferenceBack(name);
    });
    if (entry && entry.mapped().callback) entry.mapped().callback(prefab);
}

void PrefabLoads::CloseCallBack(int id) {
    const auto entry = m_kCallBackDict.extract(id);
    if (entry && !entry.mapped().isReleased) ++m_Cancelled[entry.mapped().name];
}

// Start, close, release, answer: closing sets `m_Cancelled` to 1, the release takes it and gives
// nothing back, and the answer finds no entry and returns the one reference.
void PrefabLoads::Release(const std::string& name) {
    if (TakeOne(m_Cancelled, name)) return;
    if (TakeOne(m_Answered, name) || !ReleasePending(name)) GiveReferenceBack(name);
}

bool PrefabLoads::ReleasePending(const std::string& name) {
    for (auto& [id, pending] : m_kCallBackDict) {
        // The name is compared first, so other templates' loads are not marked. Ids ascend, so the
        // oldest unreleased load is taken.
        if (pending.name == name && !std::exchange(pending.isReleased, true)) return true;
    }
    return false;
}

void PrefabLoads::Reset() {
    *this = {};
}
