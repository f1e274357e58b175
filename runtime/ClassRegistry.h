#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace runtime {

/// Finds subclasses of `Base` by their qualified names. All of them are constructed from `Args`.
template <typename Base, typename... Args>
class ClassRegistry {
public:
    template <typename Derived>
    void add(const std::string& name) {
        _factories[name] = [](Args... args) { return std::make_shared<Derived>(std::move(args)...); };
    }

    bool contains(const std::string& name) const { return _factories.contains(name); }

    /// Null when no class has that name.
    std::shared_ptr<Base> create(const std::string& name, Args... args) const {
        const auto found = _factories.find(name);
        return found == _factories.end() ? nullptr : found->second(std::move(args)...);
    }

private:
    std::map<std::string, std::function<std::shared_ptr<Base>(Args...)>> _factories;
};

} // namespace runtime
