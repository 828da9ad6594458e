#include "engine/sdl/headless_display.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/app.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine {

HeadlessDisplay::HeadlessDisplay(App& app, int width, int height) : app_(app) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        const std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("no software renderer: " + why);
    }
    renderer_ = std::make_unique<SdlRenderer>(app, sdl_);
    app_.Service<FrameView>().SetOutputSize(
        {static_cast<float>(width), static_cast<float>(height)});
}

Renderer& HeadlessDisplay::renderer() {
    return *renderer_;
}

HeadlessDisplay::~HeadlessDisplay() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

void HeadlessDisplay::Draw() {
    DrawFrame(app_, *renderer_);
    SDL_RenderPresent(sdl_);
}

bool HeadlessDisplay::Screenshot(const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    SDL_RenderFlush(sdl_);
    // Encoded in memory first: SDL_image does not look at what its writes return, so a full
    // disk would leave a short file and a success. Here every write is checked.
    std::string png;
    SDL_RWops* memory = SDL_AllocRW();
    if (!memory) return fail(SDL_GetError());
    memory->type = SDL_RWOPS_UNKNOWN;
    memory->hidden.unknown.data1 = &png;
    memory->size = [](SDL_RWops*) -> Sint64 { return -1; };
    memory->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    memory->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    memory->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    memory->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    if (IMG_SavePNG_RW(surface_, memory, 1) != 0) return fail(SDL_GetError());

    // A pipe would hold the run until something reads it: refused before it is opened, and
    // opened without waiting in case one took the file's place meanwhile.
    struct stat info {};
    const auto takes = [](const struct stat& s) { return S_ISREG(s.st_mode) || S_ISCHR(s.st_mode); };
    if (::stat(path.c_str(), &info) == 0 && !takes(info))
        return fail("not a regular file");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC |
                                            O_NOCTTY, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    if (::fstat(fd, &info) != 0 || !takes(info)) {
        ::close(fd);
        return fail("not a regular file");
    }
    const bool regular = S_ISREG(info.st_mode);
    std::string why;
    for (std::size_t done = 0; done < png.size() && why.empty();) {
        const ssize_t wrote = ::write(fd, png.data() + done, png.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else {
            why = wrote < 0 ? std::strerror(errno) : "nothing written";
        }
    }
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty()) return true;
    if (regular) ::unlink(path.c_str());
    return fail(why);
}

}  // namespace engine
