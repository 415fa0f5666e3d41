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
// `Hash` gives a std::size_t for a Key; keys compare with ==.
template <typename Key, typename Value, typename Hash, std::size_t Limit>
class FlatMemo {
    static_assert(Limit > 0 && (Limit & (Limit - 1)) == 0, "Limit must be a power of two");

public:
    const Value* Find(const Key& key) const {
        if (_entries.empty()) {
            return nullptr;
        }
        for (std::size_t i = Slot(key);; i = (i + 1) & kMask) {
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
        if (_entries.empty()) {
            _entries.resize(kCapacity);
        }
        for (std::size_t i = Slot(key);; i = (i + 1) & kMask) {
            Entry& entry = _entries[i];
            if (!entry.used) {
                entry = Entry{true, key, std::move(value)};
                ++_size;
                return;
            }
        }
    }

    void Clear() {
        _entries.clear();
        _size = 0;
    }

    std::size_t Size() const { return _size; }

private:
    // Twice the limit: probes stay short however full the memo gets.
    static constexpr std::size_t kCapacity = 2 * Limit;
    static constexpr std::size_t kMask = kCapacity - 1;

    struct Entry {
        bool used = false;
        Key key{};
        Value value{};
    };

    static std::size_t Slot(const Key& key) {
        // The high bits mixed down: the table reads only the low ones.
        std::uint64_t h = static_cast<std::uint64_t>(Hash{}(key));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & kMask;
    }

    std::vector<Entry> _entries;
    std::size_t _size = 0;
};

}  // namespace rue::engine
