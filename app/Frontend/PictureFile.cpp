/*
 * Vets one picture file with stb_image, header first and full decode second, and returns the end
 * of a sentence naming the trouble.
 */
#include "app/Frontend/PictureFile.h"

#include <stb_image.h>

namespace rue::frontend {

std::optional<std::string> CheckPicture(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info(file.c_str(), &width, &height, &channels) == 0) {
        return std::string("is not a picture that can be read: ") + stbi_failure_reason();
    }
    if (width > MaxPictureSide || height > MaxPictureSide) {
        return "is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than the " + std::to_string(MaxPictureSide) + " x " +
               std::to_string(MaxPictureSide) + " a picture of the game may have";
    }
    // The pixels are decoded only to be thrown away; asking for 4 channels makes stb_image convert
    // whatever the file holds to RGBA.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return std::string("is a damaged picture: ") + stbi_failure_reason();
    }
    stbi_image_free(pixels);
    return std::nullopt;
}

}  // namespace rue::frontend
