#pragma once

#include <vector>

#include "platform/render/listed.h"
#include "platform/render/model.h"

namespace kiramo {

/// Marks an object as scenery that stands still. At the end of its first frame in play, the running models at or
/// below it are merged into one mesh for each cell of the map, and then cost one draw call for each material there.
/// Switching the whole object off and on is cheap.
///
/// A zoned model (Model::SetZoned) is merged with the others of its sight zone, whose batches are drawn only where that
/// zone is seen. The zones must be running by the end of the group's first frame.
///
/// A merged model that is later moved, changed or switched off just drops out and is drawn by itself from then on.
/// Never merged: skinned models, those with blend shapes, those whose objects listen for OnShown or OnHidden, those
/// over two cells wide, and those of another group further down.
class StaticGroup : public Listed<StaticGroup> {
public:
    /// Metres. A cell is culled as one, by draw distance too: small cells for fewer triangles, large for fewer calls.
    float cellSize = 24;
    /// Metres of height that a cell spans, for a building of storeys, so that each storey is culled by itself and
    /// lit only by the lamps that reach it. 0, as at first, for cells that reach from the ground to the sky.
    float cellHeight = 0;

    // For the renderer.

    /// The models of one cell that agree in all but their materials.
    struct Batch {
        Box bounds;
        int layer = 0;
        float drawDistance = 0;
        Box shownFrom;
        int zone = -1;  ///< Of the running SightZones, for zoned members; -1 for none.
        bool castsShadow = true;
        std::vector<Ref<Model>> members;
        MeshPtr mesh;  ///< In world space. Empty until `Merge`, which waits for the batch to be seen.
        std::vector<MaterialPtr> materials;

        void Merge();
    };
    std::vector<Batch>& Batches() { return state_->batches; }
    /// Takes in the models below, unless that has been done.
    void Gather();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Model;

    struct State {
        bool gathered = false;
        std::vector<Batch> batches;
    };

    bool CanMerge(const Model& model) const;
    void Release(const Model& model);

    NotCloned<State> state_;
};

}  // namespace kiramo
