#pragma once

#include "platform/scene/common.h"

// For the parts of a panel that its template may leave out.

inline void SetActiveIfPresent(const Ref<GameObject>& part, bool isActive) {
    if (part) part->SetActive(isActive);
}

/// The object at `path` below `part`, active or not.
inline Ref<GameObject> FindPart(const Ref<GameObject>& part, std::string_view path) {
    const Ref<Transform> found = part ? part->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}
