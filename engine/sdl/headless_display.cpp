/*
 * Draws the app's frames into a surface in memory with SDL's software renderer and writes them out
 * as PNG files. The constructor stacks three things, each built on the one before: the surface,
 * SDL's renderer and the engine's SdlRenderer. Draw fills the surface, and Screenshot encodes
 * whatever it holds at that moment. The encoded bytes then go to WriteOutputFile, which works on
 * its own and needs no display.
 */
#include "engine/sdl/headless_display.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/app.h"
#include "engine/sdl/sdl_pictures.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine {

HeadlessDisplay::HeadlessDisplay(App& app, int width, int height) : app_(app) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        // The message is copied before the surface is freed, as a later SDL call may replace it. A
        // constructor that throws gets no destructor call, so the surface has to be freed here.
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
    // Reverse order of construction. Left to itself, the member would be destroyed only after this
    // body, when the SDL renderer it draws with is already gone.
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
    // SDL batches draw calls, so the surface may lack the latest ones until they are flushed.
    SDL_RenderFlush(sdl_);
    // Encoded in memory first: every write of the file below is checked, so a full disk
    // fails the screenshot rather than leaving a short file.
    std::string png;
    std::string encodeError;
    if (!EncodePng(surface_, png, encodeError)) return fail(encodeError);

    return WriteOutputFile(path, png, error);
}

bool WriteOutputFile(const std::string& path, const std::string& png, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // A pipe would hold the run until something reads it: refused before it is opened, and
    // opened without waiting in case one took the file's place meanwhile.
    struct stat info {};
    const auto takes = [](const struct stat& s) { return S_ISREG(s.st_mode) || S_ISCHR(s.st_mode); };
    if (::stat(path.c_str(), &info) == 0 && !takes(info))
        return fail("not a regular file");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC |
                                            O_NOCTTY, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    // Checks the file that was really opened, since the path may have changed hands after the stat
    // above.
    if (::fstat(fd, &info) != 0 || !takes(info)) {
        ::close(fd);
        return fail("not a regular file");
    }
    const bool regular = S_ISREG(info.st_mode);
    std::string why;
    // A write may take only part of what it is given: of 10000 bytes, a first write of 4096 leaves
    // done at 4096 and 5904 for the next round.
    for (std::size_t done = 0; done < png.size() && why.empty();) {
        const ssize_t wrote = ::write(fd, png.data() + done, png.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else {
            // A write of zero bytes counts as a failure too, or the loop would never end.
            why = wrote < 0 ? std::strerror(errno) : "nothing written";
        }
    }
    // Closing can report a write error that came late; an earlier error keeps its place as the
    // reason.
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty()) return true;
    // Only a regular file is removed; a device node such as /dev/null has to stay.
    if (regular) ::unlink(path.c_str());
    return fail(why);
}

}  // namespace engine
