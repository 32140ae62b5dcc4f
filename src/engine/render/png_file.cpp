/*
 * Checks that a texture holds enough pixels, encodes it as PNG into a string and only then writes
 * the file, so a failed encode leaves the disk untouched.
 */
#include "engine/render/png_file.hpp"

#include <stb_image_write.h>

#include "engine/core/file_write.hpp"
#include "engine/render/texture.hpp"

namespace qv {

bool WritePng(const std::filesystem::path& file, const Texture& picture, std::string& error) {
    const size_t needed = size_t(picture.width) * size_t(picture.height) * size_t(picture.channels);
    // A negative side would wrap in needed, but the sign tests reject it first; 2 x 2 pixels of 4
    // channels need 16 entries.
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() < needed) {
        error = "there is no picture to write";
        return false;
    }
    // Encoded in memory and written by us: stb's own file writer does not check the close.
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, picture.channels, picture.pixels.data(),
                                picture.width * picture.channels)) {
        error = "cannot encode the picture for " + file.string();
        return false;
    }
    if (!WriteWholeFile(file, png, error)) {
        // The right side is built before the assignment, so the reason from WriteWholeFile
        // survives inside the new message.
        error = "cannot write " + file.string() + " (" + error + ")";
        return false;
    }
    return true;
}

}  // namespace qv
