#pragma once

#include <SDL_loadso.h>

#include <string>

namespace engine {

// Opens a shared library by its soname and takes the functions a caller names from it, for
// the libraries the game loads only when it first needs them (SDL_mixer, libnotify, GIO,
// fontconfig). A library is opened once per process and never closed once it served.
class LibraryLoader {
public:
    explicit LibraryLoader(const char* soname) : soname_(soname), handle_(SDL_LoadObject(soname)) {
        if (!handle_) error_ = SDL_GetError();
    }
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    // Sets `slot` to the library's function `name` (of the slot's type); a missing one fails
    // the whole library.
    template <class Function>
    void Take(Function*& slot, const char* name) {
        if (!handle_) return;
        slot = reinterpret_cast<Function*>(SDL_LoadFunction(handle_, name));
        if (!slot && error_.empty()) error_ = std::string(soname_) + " has no " + name;
    }
    // True when the library opened and had every function asked for; otherwise it is closed.
    bool Finish() {
        if (!error_.empty() && handle_) {
            SDL_UnloadObject(handle_);
            handle_ = nullptr;
        }
        return error_.empty();
    }
    const std::string& error() const { return error_; }

private:
    const char* soname_;
    void* handle_;
    std::string error_;
};

}  // namespace engine
