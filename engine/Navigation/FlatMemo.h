#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rue::engine {

// A memo of at most `Limit` answers in one flat table, probed linearly from
// the key's hash: the navigation mesh asks it for the same few dozen
// waypoints and walks hundreds of thousands of times a day, where a node
// map's division and pointer chase cost more than the answer's lookup
// should. Full, it starts again empty (keys used once must not pile up).
// The table doubles as it fills and is kept at most half full, so the few
// hundred answers a street uses sit in a few kilobytes that stay in the
// cache between lookups (a table sized for the limit would spread them
// over hundreds).
// `Hash` gives a std::size_t for a Key; keys compare with ==.
template <typename Key, typename Value, typename Hash, std::size_t Limit>
class FlatMemo {
    static_assert(Limit > 0 && (Limit & (Limit - 1)) == 0, "Limit must be a power of two");

public:
    const Value* Find(const Key& key) const {
        if (_entries.empty()) {
            return nullptr;
        }
        const std::size_t mask = _entries.size() - 1;
        for (std::size_t i = Slot(key, mask);; i = (i + 1) & mask) {
            const Entry& entry = _entries[i];
            if (!entry.used) {
                return nullptr;
            }
            if (entry.key == key) {
                return &entry.value;
            }
        }
    }

    // Remembers `value` for `key` (a key already held keeps its answer).
    void Put(const Key& key, Value value) {
        if (Find(key) != nullptr) {
            return;
        }
        if (_size >= Limit) {
            Clear();
        }
        if (2 * (_size + 1) > _entries.size()) {
            Grow();
        }
        Insert(Entry{true, key, std::move(value)});
        ++_size;
    }

    void Clear() {
        _entries.clear();
        _size = 0;
    }

    std::size_t Size() const { return _size; }

private:
    // The first table's places; the last is twice the limit.
    static constexpr std::size_t kFirstCapacity = Limit < 8 ? 2 * Limit : 16;

    struct Entry {
        bool used = false;
        Key key{};
        Value value{};
    };

    static std::size_t Slot(const Key& key, std::size_t mask) {
        // The high bits mixed down: the table reads only the low ones.
        std::uint64_t h = static_cast<std::uint64_t>(Hash{}(key));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & mask;
    }

    // Into the first free place from its key's slot (the key is not held).
    void Insert(Entry entry) {
        const std::size_t mask = _entries.size() - 1;
        for (std::size_t i = Slot(entry.key, mask);; i = (i + 1) & mask) {
            if (!_entries[i].used) {
                _entries[i] = std::move(entry);
                return;
            }
        }
    }

    void Grow() {
        std::vector<Entry> old = std::move(_entries);
        _entries.clear();
        _entries.resize(old.empty() ? kFirstCapacity : 2 * old.size());
        for (Entry& entry : old) {
            if (entry.used) {
                Insert(std::move(entry));
            }
        }
    }

    std::vector<Entry> _entries;
    std::size_t _size = 0;
};

}  // namespace rue::engine
