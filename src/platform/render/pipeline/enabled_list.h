#pragma once

#include <vector>

#include "platform/base/single.h"

namespace engine {

/// The enabled components of one class, oldest first. The class joins in `OnEnabled` and leaves in `OnDisabled`.
template <class T>
class EnabledList {
public:
    static const std::vector<T*>& All() { return Single<EnabledList>().m_Members; }
    static void Join(T* member) { Single<EnabledList>().m_Members.push_back(member); }
    static void Leave(T* member) { std::erase(Single<EnabledList>().m_Members, member); }

private:
    std::vector<T*> m_Members;
};

}  // namespace engine
