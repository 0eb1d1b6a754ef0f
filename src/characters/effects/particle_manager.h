#pragma once

#include <string_view>
#include <vector>

#include "core/utilities/scene_singleton.h"
#include "platform/math/math.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

/// The town's small effects on people and things: a blush on a fond character's face, the charm's rising sparkle,
/// steam over hot food, the fun mark over little creatures and collectibles, a sphere burst and a puff of spark
/// smoke. It holds the effect templates, which other parts of the game also copy themselves (the mood marks and
/// arrows over heads, the heart of a character who is fond of the player, fire and sparks), and keeps pools of the
/// effects shown again and again: a pool grows up to its size, and once full its instances are taken again in turn,
/// moving from their last owner to the new one.
class ParticleManager : public SceneSingleton<ParticleManager> {
public:
    /// Stored by value: never renumber.
    enum class Ptype : int {
        Heart = 0,
        Anger = 1,
        Fun = 2,
        ArrowUp = 3,
        ArrowDown = 4,
        FaceSmile = 5,
        FaceAngry = 6,
        ZZZ = 7,
        Fire = 8,
        Blush = 9,
        Yuge = 10,  ///< Steam.
        Charm = 11,
        AttackSpark = 12,
        Sphere1 = 13,
        SparkSmoke1 = 14,
    };

    /// The templates, switched off; the town's content makes them.
    Ref<SceneObject> Heart, Anger, Fun, ArrowUp, ArrowDown, MarkFaceSmile, MarkFaceAngry, Fire, Blush, Yuge, Shower,
        AttackSpark, SparkSmoke1, EffectCharm, SphereEffect;
    /// Sleep's Zs, for whoever shows them over a sleeper; no pool holds them.
    Ref<SceneObject> ZZZ;
    /// A blush's model is a child of this name: MakeParticle fits it to the face whatever the row of the blush table.
    static constexpr std::string_view kBlushModel = "Cheeks";

    std::vector<Ref<SceneObject>> Pool_Fun, Pool_Yuge, Pool_Blush, Pool_SparkSmoke1;
    std::vector<Ref<SceneObject>> Pool_ZZZ, Pool_Shower;  ///< Never filled.
    int Max = 10;                                         ///< Of the fun and steam pools.
    int MaxBlush = 20;
    int MaxSparkSmoke1 = 20;  ///< 10 with memory saving.
    static constexpr int kMaxSparkSmoke1MemorySave = 10;
    int cntFun = 0, cntYuge = 0, cntBlush = 0, cntSparkSmoke1 = 0;
    int cntZZZ = 0;                    ///< Counts nothing.
    Ref<SceneObject> SphereEffectObj;  ///< The one sphere burst, made on first use.
    /// The sphere burst stands this far above the thing it bursts from.
    static constexpr float kSphereRise = 1.0f / 3;

    /// On a character with a status record: the charm's sparkle (`Charm`) or a blush on the face (`Blush`). On
    /// anything else: the fun mark (`Fun`), steam (`Yuge`) or the sphere burst (`Sphere1`). Every other pairing
    /// shows nothing. `RemoverFlag` is not read.
    void MakeParticle(SceneObject& chara, Ptype type, bool RemoverFlag);
    /// A puff of spark smoke at `Pos`, turned by `qua`. `type` is not read.
    void MakeParticle(const Vec3& Pos, const Quat& qua, Ptype type);
    /// The attack spark at `at` for a second, given back to its pool by a delayed call of `owner`'s.
    void AttackSparkAt(Component& owner, const Vec3& at) const;

    /// Where a blush sits on a face, by the character's object name: one row for each group of bodies.
    static Vec3 GetBlushPos(std::string_view cname);
    /// (3, 2, 2) for a teddy bear, else 0.9 each way.
    static Vec3 GetBlushScale(std::string_view cname);

protected:
    void Init() override;

private:
    /// Takes the next instance of a full pool, or makes one from `original` when the pool is not full. `wrapAt` is
    /// where the counter goes back to 0.
    SceneObject& FromPool(std::vector<Ref<SceneObject>>& pool, int& counter, int size, int wrapAt,
                          const SceneObject& original, Ref<SceneObject> parent);
    static void Restart(SceneObject& effect);
};

}  // namespace kiramo
