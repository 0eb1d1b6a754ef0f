#pragma once

namespace kiramo {

/// The click, the confirmation, the refusal and the camera's shutter.
void RegisterMenuSounds();

}  // namespace kiramo
