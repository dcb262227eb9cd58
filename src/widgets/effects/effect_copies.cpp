/*
 * Instantiates an effect template under given parents and starts or stops the copies by index.
 * `_gameObjects` and `_particles` are parallel lists, which `MakeCopy` grows together and
 * `SetPlaying` reads. `MakeCopy` relies on its callers to have checked that there is a template.
 */
#include "widgets/effects/effect_copies.h"

#include "platform/render/particles/particle_system.h"

void EffectCopies::MakeCopy(size_t index, GameObject& parent) {
    const std::string name = _prefab->GetName();
    // Each copy would otherwise hold all earlier ones.
    if (parent.transform().IsChildOf(_prefab->transform())) {
        throw Error("effect \"{0}\" cannot keep its copies inside itself, in \"{1}\"", name, parent.GetName());
    }
    const Ref<GameObject> copy = engine::Instantiate(*_prefab, parent.transform());
    if (!copy) return;
    copy->SetName(name);
    if (ChangeEffTransform) {
        copy->transform().SetLocalPosition(EffectPos);
        copy->transform().SetLocalScale(EffectScale);
    }
    // The lists only grow here: index 2 in empty lists makes three slots, with 0 and 1 left null.
    // A copy already at the index is replaced in the list, but not destroyed.
    _gameObjects.resize(std::max(_gameObjects.size(), index + 1));
    _particles.resize(_gameObjects.size());
    _gameObjects[index] = copy;
    _particles[index] = copy->GetComponentInChildren<engine::ParticleSystem>(Inactive::Include);
}

void EffectCopies::SetPlaying(size_t index, bool isPlaying) {
    if (index >= _gameObjects.size()) return;
    if (GameObjectCtrl) {
        // Off first, so that whatever the copy starts when it is switched on starts again.
        const Ref<GameObject> copy = _gameObjects[index];
        if (copy) copy->SetActive(false);
        if (copy && isPlaying) copy->SetActive(true);
    } else if (const Ref<engine::ParticleSystem> particles = _particles[index]) {
        isPlaying ? particles->Play() : particles->Stop();
    }
}

void EffectCopies::SetAllPlaying(bool isPlaying) {
    for (size_t index = 0; index < _gameObjects.size(); ++index) SetPlaying(index, isPlaying);
}
