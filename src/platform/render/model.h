#pragma once

#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

class StaticGroup;

/// Draws a mesh where its object is. Disabling it hides the mesh and leaves the object active.
///
/// At the end of each frame in which it has come into the view of some camera, or has left the view of all or been
/// switched off, the components of its object get OnShown or OnHidden. Walls hide nothing from that test.
class Model : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    Model() = default;
    explicit Model(MeshPtr mesh, MaterialPtr material = {});
    /// One material for each section of the mesh.
    Model(MeshPtr mesh, std::vector<MaterialPtr> materials);

    const MeshPtr& GetMesh() const { return mesh_; }
    /// To dent one car, give it a changed copy of its mesh. Blend shapes keep their weights, by number.
    void SetMesh(MeshPtr mesh);
    /// Materials::Plain() for a section that has been given none.
    const MaterialPtr& GetMaterial(int section = 0) const;
    void SetMaterial(MaterialPtr material, int section = 0);

    /// It is neither drawn nor shown when its nearest point is farther from the camera than this; 0 for no limit.
    void SetDrawDistance(float metres);
    float DrawDistance() const { return drawDistance_; }
    /// Drawn only while the camera stands inside `area`, in the world: the insides of a building whose glass does
    /// not show them, seen from nowhere but within. An empty box, as at first, lets it be seen from anywhere.
    void ShowOnlyFrom(const Box& area);
    const Box& ShownFrom() const { return shownFrom_; }
    /// A far level of detail: beyond `metres` from the camera it draws `far` in place of its mesh, section by section
    /// with its own materials, or nothing when `far` is empty. It is shown and hidden (OnShown, OnHidden) as before,
    /// whichever level it draws. A skinned far mesh uses the same bones. 0 metres for none, as at first.
    void SetFarLevel(MeshPtr far, float metres);
    const MeshPtr& FarMesh() const { return farMesh_; }
    float FarBeyond() const { return farBeyond_; }
    /// For one part of something that moves as one, such as a person's head on its body: its level of detail is
    /// chosen by the distance from the camera to `anchor`, and its sight zone is the one `anchor` stands in, so
    /// that all the parts switch together. Empty, as at first, for its own bounds.
    void SetAnchor(Ref<Transform> anchor);
    const Ref<Transform>& Anchor() const { return anchor_; }
    /// Drawn only while the camera stands where the running SightZones see the zone that it stands in (see
    /// sight_zones.h). Off at first: for what moves between rooms, where ShowOnlyFrom cannot say it.
    void SetZoned(bool zoned);
    bool IsZoned() const { return zoned_; }
    /// On at first. Switch it off for the ground, which has nothing under it to shade.
    void SetCastsShadow(bool casts);
    bool CastsShadow() const { return castsShadow_; }

    /// In the world.
    virtual Box Bounds() const;
    /// Whether it lay in some camera's view at the end of the last frame.
    bool IsShown() const;

    int ShapeCount() const { return static_cast<int>(shapeWeights_.size()); }
    /// -1 when the mesh has no blend shape of that name.
    int FindShape(std::string_view name) const;
    /// Weights run from 0 to 100.
    float ShapeWeight(int shape) const { return shapeWeights_.at(shape); }
    void SetShapeWeight(int shape, float weight);
    /// The mesh with its blend shapes applied. It is worked out again only after a weight has changed. Once it has
    /// been drawn, the driver holds its vertices and it keeps only its sections, unless it is the mesh at rest.
    const MeshPtr& ShapedMesh() const;

    // For the renderer.

    /// From the mesh's space to the world's, for each bone that the mesh uses. Empty for a mesh that is not skinned.
    virtual std::vector<Mat4> BoneMatrices() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Changed(); }
    void OnLayerChanged() override { Changed(); }

protected:
    const Box& MeshBounds() const { return meshBounds_; }
    /// Whether the bounds can change while the object stands still.
    virtual bool HasRestlessBounds() const { return false; }
    /// Something has changed that the stage or a static group has taken a copy of.
    void Changed();

private:
    friend class Stage;
    friend class StaticGroup;

    /// A running model is either on the stage by itself or merged into a batch of a group.
    struct Standing {
        int stageSlot = -1;
        Ref<StaticGroup> group;
        int batch = 0;
        bool shown = false;
    };

    void LeaveGroup();

    MeshPtr mesh_;
    Box meshBounds_;
    std::vector<MaterialPtr> materials_;
    std::vector<float> shapeWeights_;
    mutable MeshPtr shapedMesh_;
    float drawDistance_ = 0;
    Box shownFrom_;
    MeshPtr farMesh_;
    float farBeyond_ = 0;
    Ref<Transform> anchor_;
    bool zoned_ = false;
    bool castsShadow_ = true;
    NotCloned<Standing> standing_;
};

}  // namespace kiramo
