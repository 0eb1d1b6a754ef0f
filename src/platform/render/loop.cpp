/*
 * Runs the renderer's steps of one frame in a fixed order, ending with the stage's notices and
 * then the blob shadows.
 */
#include "platform/render/loop.h"

#include "platform/render/blob_shadow.h"
#include "platform/render/distance_bands.h"
#include "platform/render/emitter.h"
#include "platform/render/internal/stage.h"
#include "platform/render/static_group.h"
#include "platform/scene/clock.h"

namespace kiramo::RenderLoop {

void Run() {
    for (const Ref<Emitter>& emitter : Emitter::AllRunning()) emitter->Advance(Clock::Delta());
    for (const Ref<StaticGroup>& group : StaticGroup::AllRunning()) group->Gather();
    // The copy keeps this loop valid if a report switches bands on or off.
    for (const Ref<DistanceBands>& bands : std::vector(DistanceBands::AllRunning()))
        if (bands->IsRunning()) bands->Report();
    Service<Stage>().SendNotices();
    for (const Ref<BlobShadow>& blob : BlobShadow::AllRunning()) blob->FindGround();
}

}  // namespace kiramo::RenderLoop
