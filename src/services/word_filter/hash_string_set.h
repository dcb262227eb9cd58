#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelbo::Util {

/// A set of UTF-16 texts that can tell whether a piece of a longer text is in it, without copying the piece.
/// Each bucket heads a chain of slots; removed slots are reused before the slots grow.
class HashStringSet {
public:
    /// False when the value is there already.
    bool Add(std::u16string value);
    bool Contains(std::u16string_view item) const { return FindSlot(item, HashOf(item)) >= 0; }
    /// Whether the `len` units of `item` from `offset` on are in the set. The piece must lie inside `item`.
    bool Contains(std::u16string_view item, size_t offset, size_t len) const {
        return Contains(item.substr(offset, len));
    }
    bool Remove(std::u16string_view item);
    /// Keeps the storage.
    void Clear();

    int Count() const { return m_count; }

private:
    struct Slot {
        int hashCode = -1;  // -1 while the slot is free
        std::u16string value;
        int next = -1;  // the next slot of the same bucket
    };

    /// h × 31 + unit over the units, in 32 bits, without the sign bit.
    static int HashOf(std::u16string_view units);
    /// -1 when absent.
    int FindSlot(std::u16string_view item, int hashCode) const;
    int& BucketOf(int hashCode) { return m_buckets[static_cast<size_t>(hashCode) % m_buckets.size()]; }
    /// Makes room for at least twice the count, and links every slot into its new bucket.
    void IncreaseCapacity();

    std::vector<int> m_buckets;  // one more than the index of the chain's first slot; 0 for none
    std::vector<Slot> m_slots;
    int m_count = 0;
    int m_lastIndex = 0;  // slots from here on were never used
    int m_freeList = -1;  // the first removed slot, whose `next` leads to the others
};

}  // namespace Kelbo::Util
