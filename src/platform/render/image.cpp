#include "platform/render/image.h"

#include <stb/stb_image_write.h>

#include "platform/storage/files.h"

namespace kiramo {

bool Image::SavePng(const std::filesystem::path& path) const {
    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    constexpr int kChannels = 4;
    stbi_flip_vertically_on_write(1);
    return !pixels_.empty() && stbi_write_png_to_func(append, &png, width_, height_, kChannels, Data(), 0) != 0 &&
           WriteFile(path, png);
}

}  // namespace kiramo
