#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

// Files the player keeps, in a browser: offered as a download (a Blob behind a link with a
// download name), picked back with the page's file chooser. The picked file's bytes reach the
// game between two frames (DeliverPickedFile), never in the middle of one.
OfferedFile OfferDownload(const std::string& name, const std::string& content);
// A picture (PNG bytes) to the system's share sheet as a file, where the browser can share
// files; otherwise a download, as OfferDownload.
OfferedFile SharePictureOrDownload(const std::string& name, const std::string& png);
// Opens the file chooser; `done` hears of the file the player picks (a file over maxBytes is
// refused unread). A player who closes the chooser picks nothing and `done` is never called;
// a new pick replaces one still open.
void PickUpload(std::uintmax_t maxBytes, std::function<void(PickedFile)> done);
// Called by the frame loop before a frame: hands a picked file to whoever asked for it.
void DeliverPickedFile();

}  // namespace engine
