#pragma once

namespace engine {

// Hands memory the game has freed back to the system. glibc's malloc keeps freed blocks in
// its heaps for reuse, and the game's big short-lived blocks (pictures being rasterised,
// textures of a GL driver that keeps them in main memory) leave holes among small live ones
// that it never returns by itself: resident memory then grows round after round through the
// screens while the memory in use does not. Called after a scene load and after the renderer
// freed many textures; a no-op where the allocator has no such call.
void ReturnFreedMemory();

// Has every block of 128 KiB or more (a picture's pixels, a texture) taken from the system on
// its own and given back as soon as it is freed, so big blocks never leave holes in the heaps.
// glibc otherwise raises that threshold to the largest block freed so far, up to 32 MiB, and
// keeps whole screens of pixels in its heaps. Process-wide; the same on every call.
void KeepBigBlocksApart();

}  // namespace engine
