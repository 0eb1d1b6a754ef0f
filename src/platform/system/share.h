#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/signal.h"

/// A desktop has no share sheet. What is shared is kept under "pictures" in the data folder instead, and the player is
/// told where.
namespace kiramo::Share {

struct Outcome {
    std::filesystem::path picture;  ///< Empty when it could not be kept.
    std::string caption;            ///< The text and the link, for the player to post with it.
};

void Offer(const std::string& text, const std::string& link, const std::filesystem::path& picture);
/// For whatever tells the player.
Signal<const Outcome&>& Offered();

}  // namespace kiramo::Share
