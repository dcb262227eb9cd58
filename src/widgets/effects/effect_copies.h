#pragma once

#include "platform/scene/common.h"

namespace engine {
class ParticleSystem;
}

/// Copies of one effect template under a list of parents, played and stopped by index. Both attachers are built on it.
class EffectCopies {
public:
    template <class Owner>
    static void DescribeIn(Fields<Owner>& fields) {
        fields.Add("_prefab", &EffectCopies::_prefab)
            .Add("ChangeEffTransform", &EffectCopies::ChangeEffTransform)
            .Add("EffectPos", &EffectCopies::EffectPos)
            .Add("EffectScale", &EffectCopies::EffectScale)
            .Add("GameObjectCtrl", &EffectCopies::GameObjectCtrl)
            .Add("EffectParents", &EffectCopies::EffectParents);
    }

    Ref<GameObject> _prefab;
    bool ChangeEffTransform = false;  // a copy gets the next two
    Vector3 EffectPos;
    Vector3 EffectScale;
    bool GameObjectCtrl = false;  // playing switches the copy on, rather than starting its particles
    std::vector<Ref<GameObject>> EffectParents;

protected:
    /// Makes a copy under the parent, and keeps it at that index.
    void MakeCopy(size_t index, GameObject& parent);
    /// An index without a copy does nothing.
    void SetPlaying(size_t index, bool isPlaying);
    void SetAllPlaying(bool isPlaying);

    std::vector<Ref<GameObject>> _gameObjects;
    std::vector<Ref<engine::ParticleSystem>> _particles;  // the first of each copy
};
