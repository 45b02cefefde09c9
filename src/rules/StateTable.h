#pragma once
// The wheels a two-sided search has reached: an open-addressing hash table
// of packed keys (WheelCodec::ToKey) that keeps, for each wheel, its distance
// from the start and from the goal as far as the two breadth-first searches
// have found them. The two distances are tags in the top bits of the key's
// last word, which the codec leaves free; a slot with no tag is empty.
//
// The table grows only when asked (Reserve), so a caller may walk it while
// adding, and never beyond its byte limit, counting the old and the new
// table during a move.
#include <cstddef>
#include <cstdint>
#include <vector>

class StateTable {
public:
    enum Side { FromStart = 0, FromGoal = 1 };
    static constexpr std::uint32_t kNoRoom = 0xffffffffu;
    static constexpr int kMaxDepth = 62;

    StateTable(int words, std::size_t byteLimit);

    // Makes room for this many wheels in all; false when the byte limit
    // stops it short (it still grows as far as the limit lets it).
    bool Reserve(std::size_t wheels);
    // Whether Reserve(wheels) would succeed.
    bool CanHold(std::size_t wheels) const;
    std::size_t Size() const { return m_size; }
    std::size_t Capacity() const { return m_capacity; }
    std::size_t Bytes() const { return m_slots.size() * sizeof(std::uint64_t); }

    // The wheel's tags, 0 when it is not in the table.
    std::uint32_t Find(const std::uint64_t* key) const;
    // Records the side's distance unless the wheel has one for that side
    // already. Returns the tags the wheel had before (0 when it is new), or
    // kNoRoom when a new wheel would pass the table's load limit.
    std::uint32_t Mark(const std::uint64_t* key, Side side, int depth);
    // The side's distance in a wheel's tags, or -1.
    static int Depth(std::uint32_t tags, Side side) {
        return static_cast<int>((tags >> (6 * side)) & 63) - 1;
    }

    // Calls visit(key) for every wheel at this distance from the side (keys
    // passed on carry no tags) until it returns false; false then.
    template <class Visit> bool ForEachAt(Side side, int depth, Visit visit) const {
        std::uint64_t key[kMaxWords];
        for (std::size_t slot = 0; slot < m_capacity; ++slot) {
            const std::uint64_t* entry = &m_slots[slot * m_words];
            if (Depth(TagsOf(entry), side) != depth)
                continue;
            for (int w = 0; w < m_words; ++w)
                key[w] = entry[w];
            key[m_words - 1] &= ~kTagMask;
            if (!visit(static_cast<const std::uint64_t*>(key)))
                return false;
        }
        return true;
    }

private:
    static constexpr int kMaxWords = 4;
    static constexpr int kTagShift = 52;
    static constexpr std::uint64_t kTagMask = ~std::uint64_t{0} << kTagShift;
    static constexpr double kMaxLoad = 0.75;

    std::uint32_t TagsOf(const std::uint64_t* entry) const {
        return static_cast<std::uint32_t>(entry[m_words - 1] >> kTagShift);
    }
    std::size_t SlotsFor(std::size_t wheels) const;
    // The largest table the byte limit allows while this one still exists.
    std::size_t MostSlots() const;
    std::size_t SlotOf(const std::uint64_t* key) const;
    // The slot holding the key, or the empty slot where it would go.
    std::size_t Probe(const std::uint64_t* key) const;
    void Rehash(std::size_t capacity);

    int m_words;
    std::size_t m_byteLimit;
    std::size_t m_capacity = 0, m_size = 0, m_maxSize = 0;
    std::vector<std::uint64_t> m_slots;
};
