#include "platform/scene/object.h"

#include <cxxabi.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/scene/loop/destruction.h"

namespace engine {
namespace {

int lastInstanceID = 0;
int liveCount = 0;

/// Anchors come from blocks of their own, so that the anchors of objects made one after another lie side by side: a
/// walk over many handles, such as posing a skeleton, then waits for a few cache lines where it waited for one each.
/// Main thread only, as objects are. The blocks are kept to the end, since handles in other globals may outlive any
/// global pool.
class AnchorPool {
public:
    Anchor* New(Object* object) {
        if (!m_Free) Grow();
        Slot* slot = m_Free;
        Unpoison(slot);
        m_Free = slot->nextFree;
        return new (&slot->anchor) Anchor{object, 1};
    }

    void Delete(Anchor* anchor) {
        Slot* slot = reinterpret_cast<Slot*>(anchor);
        slot->nextFree = m_Free;
        m_Free = slot;
        Poison(slot);
    }

private:
    static constexpr std::size_t kBlockSize = 256;

    union Slot {
        Slot() : nextFree(nullptr) {}

        Anchor anchor;
        Slot* nextFree;
    };

    void Grow() {
        Slot* block = m_Blocks.emplace_back(std::make_unique<Slot[]>(kBlockSize)).get();
        // Handed out from the start of the block on.
        for (std::size_t i = 0; i + 1 < kBlockSize; ++i) block[i].nextFree = &block[i + 1];
        m_Free = block;
        Poison(block, kBlockSize);
    }

    // A free place is out of bounds to the address sanitizer, as freed memory would be.
    static void Poison([[maybe_unused]] Slot* slots, [[maybe_unused]] std::size_t count = 1) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_POISON_MEMORY_REGION(slots, count * sizeof(Slot));
#endif
    }
    static void Unpoison([[maybe_unused]] Slot* slot) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
#endif
    }

    std::vector<std::unique_ptr<Slot[]>> m_Blocks;
    Slot* m_Free = nullptr;
};

AnchorPool& Anchors() {
    static AnchorPool* const pool = new AnchorPool;
    return *pool;
}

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
    if (--m_Anchor->holders == 0) Anchors().Delete(m_Anchor);
}

Object::Object() : m_InstanceID(++lastInstanceID) {
    m_Self.m_Anchor = Anchors().New(this);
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
