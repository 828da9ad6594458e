#include "engine/web/web_files.h"

#include <emscripten.h>

#include <optional>
#include <utility>

namespace engine {

namespace {

struct Pick {
    std::function<void(PickedFile)> done;
    std::string bytes;  // filled by the page
    std::optional<PickedFile> ready;
};

Pick& ThePick() {
    static Pick pick;
    return pick;
}

}  // namespace

}  // namespace engine

// clang-format off
// The page's side. A download: the bytes copied into a Blob, a link to it clicked. A pick: one
// hidden file input, its chosen file's size checked before a byte is read, then its bytes
// copied into the buffer the game hands out and reported with the file's name.
EM_JS(int, quillory_js_download, (const char* name, const char* data, int size), {
    try {
        var fileName = UTF8ToString(name);
        var type = fileName.slice(-4).toLowerCase() === ".png" ? "image/png" : "application/json";
        var blob = new Blob([HEAPU8.slice(data, data + size)], { type: type });
        var url = URL.createObjectURL(blob);
        var link = document.createElement("a");
        link.href = url;
        link.download = fileName;
        link.style.display = "none";
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
        return 1;
    } catch (e) {
        console.warn("quillory: the download failed: " + e);
        return 0;
    }
});

// A picture to the system's share sheet, where the browser can share files (a phone's); 0
// where it cannot, so the game downloads it instead. The player closing the sheet is no
// failure.
EM_JS(int, quillory_js_share_file, (const char* name, const char* data, int size), {
    if (!navigator.share || !navigator.canShare || typeof File !== "function") return 0;
    try {
        var file = new File([HEAPU8.slice(data, data + size)], UTF8ToString(name),
                            { type: "image/png" });
        var shared = { files: [file] };
        if (!navigator.canShare(shared)) return 0;
        navigator.share(shared).catch(function (e) {
            if (!e || e.name !== "AbortError") console.warn("quillory: sharing failed: " + e);
        });
        return 1;
    } catch (e) {
        console.warn("quillory: sharing failed: " + e);
        return 0;
    }
});

EM_JS(void, quillory_js_pick, (double maxBytes), {
    // Status numbers as quillory_web_picked reads them.
    var READ = 0, REFUSED = 1, FAILED = 2;
    function deliver(status, bytes, name) {
        var size = bytes ? bytes.length : 0;
        var buffer = Module._quillory_web_pick_buffer(size);
        if (bytes) HEAPU8.set(bytes, buffer);
        Module.ccall("quillory_web_picked", null, ["number", "number", "string"],
                     [status, size, String(name).slice(0, 200)]);
    }
    var input = Module.quilloryPicker;
    if (!input) {
        input = document.createElement("input");
        input.type = "file";
        input.accept = ".json,application/json";
        input.style.display = "none";
        document.body.appendChild(input);
        Module.quilloryPicker = input;
        input.addEventListener("change", function () {
            var file = input.files && input.files[0];
            input.value = "";  // the same file picked again is a change again
            if (!file) return;
            if (file.size > Module.quilloryPickMax) {
                deliver(REFUSED, null, file.name);
                return;
            }
            file.arrayBuffer().then(function (contents) {
                deliver(READ, new Uint8Array(contents), file.name);
            }, function (error) {
                console.warn("quillory: the picked file could not be read: " + error);
                deliver(FAILED, null, file.name);
            });
        });
    }
    Module.quilloryPickMax = maxBytes;
    input.click();
});
// clang-format on

// Room for the picked file's bytes, which the page copies in before quillory_web_picked.
extern "C" EMSCRIPTEN_KEEPALIVE char* quillory_web_pick_buffer(int size) {
    std::string& bytes = engine::ThePick().bytes;
    bytes.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    return bytes.data();
}

// 0: read (the buffer holds it), 1: refused unread (too large), 2: could not be read.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_picked(int status, int size, const char* name) {
    engine::Pick& pick = engine::ThePick();
    engine::PickedFile picked;
    picked.where = name ? name : "";
    if (status == 0 && size >= 0 && static_cast<std::size_t>(size) == pick.bytes.size()) {
        picked.status = engine::PickedFile::Status::Read;
        picked.content = std::move(pick.bytes);
    } else if (status == 1) {
        picked.status = engine::PickedFile::Status::Refused;
        picked.error = "larger than the game reads";
    } else {
        picked.status = engine::PickedFile::Status::Failed;
        picked.error = "the browser could not read it";
    }
    pick.bytes.clear();
    pick.ready = std::move(picked);
}

namespace engine {

OfferedFile OfferDownload(const std::string& name, const std::string& content) {
    if (quillory_js_download(name.c_str(), content.data(), static_cast<int>(content.size())) == 0)
        return {OfferedFile::Status::Failed, name, "the browser refused the download"};
    return {OfferedFile::Status::Downloaded, name, {}};
}

OfferedFile SharePictureOrDownload(const std::string& name, const std::string& png) {
    if (quillory_js_share_file(name.c_str(), png.data(), static_cast<int>(png.size())) != 0)
        return {OfferedFile::Status::Shared, name, {}};
    return OfferDownload(name, png);
}

void PickUpload(std::uintmax_t maxBytes, std::function<void(PickedFile)> done) {
    Pick& pick = ThePick();
    pick.done = std::move(done);
    pick.ready.reset();
    quillory_js_pick(static_cast<double>(maxBytes));
}

void DeliverPickedFile() {
    Pick& pick = ThePick();
    if (!pick.ready) return;
    PickedFile picked = std::move(*pick.ready);
    pick.ready.reset();
    auto done = std::move(pick.done);
    pick.done = nullptr;
    if (done) done(std::move(picked));
}

}  // namespace engine
