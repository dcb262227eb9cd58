#pragma once

#include "platform/scene/common.h"

/// The objects that pooled actors, effects and timelines hang under, so that their pools outlast the scenes. A scene's
/// own object of the name is taken if there is one.
class PersistentRoots {
public:
    static PersistentRoots& Get() { return Single<PersistentRoots>(); }

    Ref<GameObject> GetActorRoot() { return FindOrMake(m_ActorRoot, "ActorRoot"); }
    Ref<GameObject> GetPSRoot() { return FindOrMake(m_ParticleRoot, "ParticleSystemRoot"); }
    Ref<GameObject> GetSkillRoot() { return FindOrMake(m_SkillRoot, "SkillRoot"); }

private:
    static Ref<GameObject> FindOrMake(Ref<GameObject>& root, const char* name);

    Ref<GameObject> m_ActorRoot;
    Ref<GameObject> m_ParticleRoot;
    Ref<GameObject> m_SkillRoot;
};
