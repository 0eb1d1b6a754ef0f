/*
 * Reads and writes whole files, and finds free numbered names.
 */
#include "platform/storage/files.h"

#include <fstream>

namespace kiramo {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than asked for fails the stream, so a file that shrank since it was
    // measured gives nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // The bytes go to a neighbouring file first, so that `path` keeps its old content until the
    // rename.
    const std::filesystem::path unfinished = path.string() + ".unfinished";
    std::ofstream file(unfinished, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the stream can be judged only afterwards.
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(unfinished, path, error);
    if (file && !error) return true;
    std::filesystem::remove(unfinished, error);
    return false;
}

std::filesystem::path UnusedPath(const std::string& before, const std::string& after) {
    for (int number = 1;; ++number) {
        const std::filesystem::path path = before + std::to_string(number) + after;
        if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return path;
    }
}

}  // namespace kiramo
