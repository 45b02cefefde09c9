/*
 * A hash table with open addressing: all entries lie in one flat array, and a clash moves on to
 * the next slot. The last word of each entry also carries a tag per side, holding depth plus one,
 * and an entry with no tags is an empty slot. Mark adds wheels but does not grow the table, so
 * callers make room with Reserve first. Entries are not removed, which keeps the probe chains
 * whole.
 */
#include "StateTable.h"

#include <algorithm>

namespace {

constexpr std::size_t kFirstCapacity = 1024;

} // namespace

StateTable::StateTable(int words, std::size_t byteLimit)
    : m_words(std::clamp(words, 1, kMaxWords)), m_byteLimit(byteLimit) {
    Rehash(kFirstCapacity);
}

bool StateTable::Reserve(std::size_t wheels) {
    const std::size_t needed = SlotsFor(wheels);
    if (needed <= m_capacity)
        return true;
    // At least doubles to keep rehashes rare: at 1024 slots, a need of 1100 asks for 2048. The
    // memory cap may give less, so the table can grow and the result still be false.
    const std::size_t capacity = std::min(std::max(needed, 2 * m_capacity), MostSlots());
    if (capacity > m_capacity)
        Rehash(capacity);
    return needed <= m_capacity;
}

bool StateTable::CanHold(std::size_t wheels) const {
    const std::size_t needed = SlotsFor(wheels);
    return needed <= m_capacity || needed <= MostSlots();
}

std::size_t StateTable::SlotsFor(std::size_t wheels) const {
    return static_cast<std::size_t>(static_cast<double>(wheels) / kMaxLoad) + 1;
}

std::size_t StateTable::MostSlots() const {
    const std::size_t slotBytes = sizeof(std::uint64_t) * static_cast<std::size_t>(m_words);
    // Rehash holds the old and new arrays at once, so a new one may take only what the limit
    // leaves beside the present one. The test keeps the unsigned subtraction from wrapping.
    return m_byteLimit > Bytes() ? (m_byteLimit - Bytes()) / slotBytes : 0;
}

std::size_t StateTable::SlotOf(const std::uint64_t* key) const {
    std::uint64_t h = 0x9e3779b97f4a7c15u;
    for (int w = 0; w < m_words; ++w) {
        h = (h ^ key[w]) * 0xbf58476d1ce4e5b9u;
        h ^= h >> 29;
    }
    h *= 0x94d049bb133111ebu;
    return static_cast<std::size_t>((h ^ (h >> 32)) % m_capacity);
}

std::size_t StateTable::Probe(const std::uint64_t* key) const {
    const int last = m_words - 1;
    for (std::size_t slot = SlotOf(key);; slot = slot + 1 == m_capacity ? 0 : slot + 1) {
        // The key must come with its tag bits clear, as only the entry's are masked. The search
        // relies on the load limit to leave an empty slot to stop at.
        const std::uint64_t* entry = &m_slots[slot * m_words];
        if (TagsOf(entry) == 0)
            return slot;
        bool same = (entry[last] & ~kTagMask) == key[last];
        for (int w = 0; same && w < last; ++w)
            same = entry[w] == key[w];
        if (same)
            return slot;
    }
}

std::uint32_t StateTable::Find(const std::uint64_t* key) const {
    return TagsOf(&m_slots[Probe(key) * m_words]);
}

std::uint32_t StateTable::Mark(const std::uint64_t* key, Side side, int depth) {
    std::uint64_t* entry = &m_slots[Probe(key) * m_words];
    const std::uint32_t before = TagsOf(entry);
    if (before == 0) {
        // Only a new wheel can be refused; one already stored can still get its other side's tag
        // in a full table.
        if (m_size + 1 > m_maxSize)
            return kNoRoom;
        std::copy(key, key + m_words, entry);
        ++m_size;
    }
    if (Depth(before, side) < 0)
        entry[m_words - 1] |= static_cast<std::uint64_t>(depth + 1) << (kTagShift + 6 * side);
    return before;
}

void StateTable::Rehash(std::size_t capacity) {
    std::vector<std::uint64_t> old(capacity * static_cast<std::size_t>(m_words), 0);
    old.swap(m_slots);
    const std::size_t oldCapacity = m_capacity;
    // Set before the loop, because Probe derives slots from the capacity. Entries are found by
    // their bare key but copied with their tags.
    m_capacity = capacity;
    m_maxSize = static_cast<std::size_t>(static_cast<double>(capacity) * kMaxLoad);
    for (std::size_t slot = 0; slot < oldCapacity; ++slot) {
        const std::uint64_t* entry = &old[slot * m_words];
        if (TagsOf(entry) == 0)
            continue;
        std::uint64_t key[kMaxWords] = {};
        std::copy(entry, entry + m_words, key);
        key[m_words - 1] &= ~kTagMask;
        std::copy(entry, entry + m_words, &m_slots[Probe(key) * m_words]);
    }
}
