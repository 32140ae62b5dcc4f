#include "engine/render/png_file.hpp"

#include <stb_image_write.h>

#include "engine/render/texture.hpp"

namespace qv {

bool WritePng(const std::filesystem::path& file, const Texture& picture, std::string& error) {
    const size_t needed = size_t(picture.width) * size_t(picture.height) * size_t(picture.channels);
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() < needed) {
        error = "there is no picture to write";
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), picture.width, picture.height, picture.channels, picture.pixels.data(),
                        picture.width * picture.channels)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace qv
