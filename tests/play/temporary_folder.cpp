/*
 * Claims a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "play/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace kiramo {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kiramo-XXXXXX";
    // mkdtemp fills in the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kiramo
