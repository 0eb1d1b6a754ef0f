/*
 * Copies a shared picture into the data folder and announces the outcome through a signal, whether
 * or not the copy worked.
 */
#include "platform/system/share.h"

#include "platform/storage/files.h"
#include "platform/system/folders.h"
#include "platform/system/per_run.h"

namespace kiramo::Share {

void Offer(const std::string& text, const std::string& link, const std::filesystem::path& picture) {
    const std::filesystem::path album = DataFolder() / "pictures";
    std::error_code ignored;
    std::filesystem::create_directories(album, ignored);

    const std::filesystem::path copy = UnusedPath(album / "photo-", picture.extension());
    const std::optional<std::string> bytes = ReadFile(picture);
    // An unreadable picture and a failed write end alike: the path goes out empty, and the caption
    // is sent all the same.
    const bool kept = bytes && WriteFile(copy, *bytes);
    Offered().Emit({kept ? copy : "", text + link});
}

Signal<const Outcome&>& Offered() {
    return Service<Signal<const Outcome&>>();
}

}  // namespace kiramo::Share
