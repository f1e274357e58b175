#pragma once

#include <utility>

namespace varnholt {

/// Gives a variable a value until the end of the scope, however that is left.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : _variable(variable), _saved(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { _variable = std::move(_saved); }

private:
    T& _variable;
    T _saved;
};

} // namespace varnholt
