#pragma once

#include <dlfcn.h>

#include <string>

namespace nivaro {

/// A shared library that is loaded when it is first needed rather than with the program, kept to itself so that
/// later lookups pass it by, and never unloaded. A library that brings many others with it costs every launch its
/// loading and binding otherwise, even when nothing calls it.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* file) : handle(dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {
        if (!handle)
            error = dlerror();
    }

    /// Null when the library or the function is missing.
    template <class Function>
    Function* find(const char* name) const {
        return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
    }
    /// Why it could not be loaded; empty when it was.
    const std::string& failure() const { return error; }

private:
    void* handle;
    std::string error;
};

} // namespace nivaro
