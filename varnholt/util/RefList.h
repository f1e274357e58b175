/*
 * Stores pointers to objects owned elsewhere and hands them out as references, so elements are
 * compared by address, not by value. The list keeps no object alive: each must outlive its use
 * here.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

namespace varnholt {

/// A list of objects that live elsewhere, written `{main.door, main.key}`. Its elements are plain references.
template <typename T>
class RefList {
public:
    // Steps through the stored pointers but yields the objects, hiding the second dereference from
    // a range-based for. Adding or removing elements can invalidate it, as with the vector
    // beneath.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = T;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(T* const* at) : _at(at) {}

        T& operator*() const { return **_at; }
        Iterator& operator++() { return *this = Iterator(_at + 1); }
        Iterator operator++(int) { return Iterator(_at++); }
        bool operator==(const Iterator&) const = default;

    private:
        T* const* _at = nullptr;
    };

    RefList() = default;
    RefList(std::initializer_list<std::reference_wrapper<T>> elements) { append(elements); }
    // Lets a list of a derived type serve where one of the base is wanted.
    template <std::derived_from<T> Derived>
    RefList(const RefList<Derived>& other) {
        append(other);
    }

    void add(T& element) { _elements.push_back(&element); }
    // Drops every entry for this object, so one added twice goes entirely; an absent one changes
    // nothing.
    void remove(const T& element) { std::erase(_elements, &element); }

    std::size_t size() const { return _elements.size(); }
    bool empty() const { return _elements.empty(); }
    /// Throws when out of range.
    T& operator[](std::size_t index) const { return *_elements.at(index); }
    Iterator begin() const { return Iterator(_elements.data()); }
    Iterator end() const { return Iterator(_elements.data() + _elements.size()); }

    // Gives the first match: in a list of a, b, a, the object a is at 0.
    std::optional<std::size_t> indexOf(const T& element) const {
        for (std::size_t index = 0; index < size(); ++index) {
            if (_elements[index] == &element) {
                return index;
            }
        }
        return std::nullopt;
    }
    bool contains(const T& element) const { return indexOf(element).has_value(); }

    // `first` is a copy, so neither operand changes; duplicates are kept.
    friend RefList operator+(RefList first, const RefList& second) {
        first.append(second);
        return first;
    }

private:
    // Takes reference wrappers as well as another RefList, since both bind to `T&`.
    void append(const auto& elements) {
        for (T& element : elements) {
            add(element);
        }
    }

    std::vector<T*> _elements;
};

} // namespace varnholt
