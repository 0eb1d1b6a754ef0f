#pragma once

#include <memory>

#include "platform/render/image.h"
#include "platform/render/overlay.h"

namespace kiramo {

/// Draws frames with the OpenGL context that is current, which must outlive it. The engine owns the only one.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// What every camera sees, then the overlay.
    void Draw(const Overlay& overlay);
    /// What was last drawn.
    Image ReadScreen() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace kiramo
