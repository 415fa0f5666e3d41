#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Scene/Component.h"

namespace rue::engine {

// Components in creation order, each knowing its place (the member `place`
// of Component), so one leaves without a search: it leaves an empty place
// (null) behind, counted, until Compact closes the gaps and tells every
// component its new place.
class PlacedList {
public:
    static constexpr std::size_t kNoPlace = Component::NoSlot;

    explicit PlacedList(std::size_t Component::*place) : _place(place) {}

    void Add(Component& component) {
        component.*_place = _places.size();
        _places.push_back(&component);
    }
    // Empties its place; nothing when it is in no place.
    void Remove(Component& component) {
        std::size_t& place = component.*_place;
        if (place != kNoPlace) {
            _places[place] = nullptr;
            place = kNoPlace;
            ++_gaps;
        }
    }
    // Moves every component down over the gaps, in order; `moved(from, to)`
    // hears each move.
    template <typename Moved>
    void Compact(Moved&& moved) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _places.size(); ++i) {
            if (Component* c = _places[i]) {
                c->*_place = kept;
                moved(i, kept);
                _places[kept++] = c;
            }
        }
        _places.resize(kept);
        _gaps = 0;
    }

    std::size_t Size() const { return _places.size(); }  // places, gaps included
    std::size_t Gaps() const { return _gaps; }
    Component* At(std::size_t place) const { return _places[place]; }
    std::size_t PlaceOf(const Component& component) const { return component.*_place; }

private:
    std::size_t Component::*_place;
    std::vector<Component*> _places;
    std::size_t _gaps = 0;
};

// The components one pass of a frame calls (Update, or LateUpdate), with a
// bit per place (64 a word) saying whether it steps now: started, not
// resting, enabled, active, not destroyed. Whatever can make a component
// step or stop sets its bit, so a pass finds the components that step a
// word at a time and touches nothing else: it costs what it calls, however
// many components rest or sleep.
class SteppingList {
public:
    explicit SteppingList(std::size_t Component::*place) : _list(place) {}

    // At the end, not stepping.
    void Add(Component& component) {
        if (_list.Size() % 64 == 0) {
            _on.push_back(0);
        }
        _list.Add(component);
    }
    // Sets whether it steps (nothing when it is in no place).
    void Refresh(const Component& component, bool on) {
        const std::size_t place = _list.PlaceOf(component);
        if (place != PlacedList::kNoPlace) {
            SetBit(place, on);
        }
    }
    // Stops it stepping and empties its place.
    void Remove(Component& component) {
        Refresh(component, false);
        _list.Remove(component);
    }
    void Compact() {
        // Moving down never passes a bit not yet read.
        _list.Compact([this](std::size_t from, std::size_t to) {
            SetBit(to, ((_on[from / 64] >> (from % 64)) & 1) != 0);
        });
        const std::size_t kept = _list.Size();
        _on.resize((kept + 63) / 64);
        if (kept % 64 != 0) {
            _on.back() &= (std::uint64_t{1} << (kept % 64)) - 1;
        }
    }

    std::size_t Size() const { return _list.Size(); }
    std::size_t Gaps() const { return _list.Gaps(); }

    // Calls `call(component)` for every component whose bit is set, in
    // place order, over the places that existed when the pass began (those
    // added by a call wait for their start anyway). A call may wake, stop or
    // destroy later components, or add some: the word is read again past
    // each place called.
    template <typename Call>
    void Step(Call&& call) const {
        const std::size_t count = _list.Size();
        const std::size_t words = (count + 63) / 64;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t inRange = (w + 1 < words || count % 64 == 0)
                                              ? ~std::uint64_t{0}
                                              : (std::uint64_t{1} << (count % 64)) - 1;
            std::uint64_t bits = _on[w] & inRange;
            while (bits != 0) {
                const int bit = std::countr_zero(bits);
                call(*_list.At(w * 64 + static_cast<std::size_t>(bit)));
                bits = _on[w] & inRange & (~std::uint64_t{1} << bit);
            }
        }
    }

private:
    void SetBit(std::size_t place, bool on) {
        const std::uint64_t mask = std::uint64_t{1} << (place % 64);
        if (on) {
            _on[place / 64] |= mask;
        } else {
            _on[place / 64] &= ~mask;
        }
    }

    PlacedList _list;
    std::vector<std::uint64_t> _on;
};

}  // namespace rue::engine
