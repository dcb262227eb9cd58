/*
 * Keeps the texts in one array of slots, chained by index from hash buckets. Add puts a new slot
 * at the head of its chain; Remove unlinks a slot and pushes it on the free list, which uses the
 * same `next` field. Buckets store index + 1, so the code subtracts one on reading and adds one on
 * writing.
 */
#include "services/word_filter/hash_string_set.h"

#include <algorithm>
#include <cstdint>

#include "services/word_filter/hash_helpers.h"

namespace Kelbo::Util {

int HashStringSet::HashOf(std::u16string_view units) {
    constexpr std::uint32_t kMultiplier = 31;
    constexpr std::uint32_t kWithoutSign = 0x7FFF'FFFF;
    std::uint32_t hash = 0;
    // Unsigned arithmetic lets long texts wrap around harmlessly. "ab" gives 97 × 31 + 98 = 3105.
    for (const char16_t unit : units) hash = hash * kMultiplier + unit;
    return static_cast<int>(hash & kWithoutSign);
}

int HashStringSet::FindSlot(std::u16string_view item, int hashCode) const {
    // Before the first Add there are no buckets, and the modulo would divide by zero.
    if (m_buckets.empty()) return -1;
    for (int i = m_buckets[static_cast<size_t>(hashCode) % m_buckets.size()] - 1; i >= 0; i = m_slots[i].next) {
        if (m_slots[i].hashCode == hashCode && m_slots[i].value == item) return i;
    }
    return -1;
}

bool HashStringSet::Add(std::u16string value) {
    const int hashCode = HashOf(value);
    if (FindSlot(value, hashCode) >= 0) return false;

    int index = m_freeList;
    if (index >= 0) {
        m_freeList = m_slots[index].next;
    } else {
        // Reached only with an empty free list, so every slot is in use here. Three full slots ask
        // for a prime from 6 on and get 7.
        if (m_lastIndex == static_cast<int>(m_slots.size())) IncreaseCapacity();
        index = m_lastIndex++;
    }
    // Must come after the growth, which refills the buckets and changes the modulus.
    int& bucket = BucketOf(hashCode);
    m_slots[index] = {hashCode, std::move(value), bucket - 1};
    bucket = index + 1;
    ++m_count;
    return true;
}

bool HashStringSet::Remove(std::u16string_view item) {
    if (m_buckets.empty()) return false;
    const int hashCode = HashOf(item);
    int& bucket = BucketOf(hashCode);
    for (int previous = -1, i = bucket - 1; i >= 0; previous = i, i = m_slots[i].next) {
        Slot& slot = m_slots[i];
        if (slot.hashCode != hashCode || slot.value != item) continue;

        if (previous < 0) {
            bucket = slot.next + 1;
        } else {
            m_slots[previous].next = slot.next;
        }
        // Overwrites `next`, so the chain has to be closed around the slot first.
        slot = {.next = m_freeList};
        m_freeList = i;
        --m_count;
        return true;
    }
    return false;
}

void HashStringSet::Clear() {
    std::ranges::fill(m_buckets, 0);
    std::ranges::fill(m_slots, Slot{});
    m_count = 0;
    m_lastIndex = 0;
    m_freeList = -1;
}

void HashStringSet::IncreaseCapacity() {
    const int capacity = HashHelpers::GetPrime(2 * m_count);
    m_slots.resize(capacity);
    m_buckets.assign(capacity, 0);
    // Growth happens only while no slot is free, so each one below `m_lastIndex` holds a real hash
    // code.
    for (int i = 0; i < m_lastIndex; ++i) {
        int& bucket = BucketOf(m_slots[i].hashCode);
        m_slots[i].next = bucket - 1;
        bucket = i + 1;
    }
}

}  // namespace Kelbo::Util
