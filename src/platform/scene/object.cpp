#include "platform/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/scene/loop/destruction.h"

namespace engine {
namespace {

int lastInstanceID = 0;
int liveCount = 0;

}  // namespace

RefBase::RefBase(const Object* object) : m_Anchor(object ? object->m_Self.m_Anchor : nullptr) {
    Hold();
}

Object& RefBase::Require() const {
    if (!m_Anchor) throw MissingReferenceError("a reference is used that was never set");
    if (!m_Anchor->object) throw MissingReferenceError("a destroyed object is used");
    return *m_Anchor->object;
}

void RefBase::Release() {
    if (--m_Anchor->holders == 0) delete m_Anchor;
}

Object::Object() : m_InstanceID(++lastInstanceID) {
    m_Self.m_Anchor = new Anchor{this, 1};
    ++liveCount;
}

Object::~Object() {
    if (IsDestroyed()) return;
    // Only a constructor that failed, or a component that was never attached, ends this way.
    m_Self.m_Anchor->object = nullptr;
    --liveCount;
}

int Object::LiveCount() {
    return liveCount;
}

void Object::Bury() {
    if (IsDestroyed()) return;
    m_Self.m_Anchor->object = nullptr;
    --liveCount;
    Destruction::KeepUntilFrameEnd(std::unique_ptr<Object>(this));
}

void Object::TakeIdentityOf(Object& other) {
    std::swap(m_Self, other.m_Self);
    std::swap(m_InstanceID, other.m_InstanceID);
    m_Self.m_Anchor->object = this;
    other.m_Self.m_Anchor->object = &other;
}

void Destroy(const Ref<Object>& object, float delay) {
    if (object) Destruction::Schedule(object, delay);
}

void DestroyImmediate(const Ref<Object>& object) {
    if (object) object->Dispose();
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "engine::", "");
}

}  // namespace engine
