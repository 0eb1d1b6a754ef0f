/*
 * Shows brief effects on characters, things and points in the world. MakeParticle on an object
 * first asks whether it carries a CharacterStatus, and the answer decides which kinds can appear.
 * Blushes, fun marks, steam and smoke puffs come through FromPool, which clones until a pool is
 * full and then moves old instances to new owners, so callers set the pose anew each time. Name
 * tests give a blush its place and scale, while attack sparks use the shared Pool instead.
 */
#include "characters/effects/particle_manager.h"

#include <array>

#include "characters/character_status.h"
#include "core/settings/setting_manager.h"
#include "platform/render/emitter.h"
#include "platform/scene/pool.h"
#include "platform/system/log.h"
#include "world/props/effect_props.h"

namespace kiramo {

namespace {

bool Contains(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}
bool ContainsAny(std::string_view name, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts)
        if (Contains(name, part)) return true;
    return false;
}
bool StartsWith(std::string_view name, std::string_view part) {
    return name.starts_with(part);
}

/// One row of the blush table: the test on the name, and the blush's height and depth on the face.
struct BlushRow {
    bool (*holds)(std::string_view name);
    float y, z;
};

// Tested from the top; the first that holds wins.
constexpr std::array kBlushRows{
    BlushRow{[](std::string_view n) { return Contains(n, "KoreyaHisami"); }, 0.036f, -0.0131f},
    BlushRow{[](std::string_view n) { return Contains(n, "MobGirl"); }, 0.036f, -0.0185f},
    BlushRow{[](std::string_view n) { return Contains(n, "cafe_tenin"); }, 0.0274f, -0.0133f},
    BlushRow{[](std::string_view n) {
                 return ContainsAny(n, {"ZUVO", "QELO", "VAMU", "PEPU"});
             },
             0.059f, -0.005f},
    BlushRow{[](std::string_view n) {
                 // Stands above the plain "Player" row, which would otherwise catch these names:
                 // "PlayerGirl" stops here with a height of 0.0095, while "Player" alone goes on
                 // to 0.0219.
                 return Contains(n, "Player") && ContainsAny(n, {"2_", "Girl", "mireka"});
             },
             0.0095f, 0},
    BlushRow{[](std::string_view n) { return StartsWith(n, "MobManIsya"); }, 0.012f, 0.0235f},
    BlushRow{[](std::string_view n) { return Contains(n, "OkuneChild"); }, -0.009f, -0.024f},
    BlushRow{[](std::string_view n) { return Contains(n, "GirlChild"); }, -0.0174f, -0.0325f},
    BlushRow{[](std::string_view n) { return Contains(n, "nekoS"); }, -0.0085f, 0.067f},
    BlushRow{[](std::string_view n) {
                 return ContainsAny(n, {"KeikanMan", "TaiseSorayama"});
             },
             0.0073f, 0.0227f},
    BlushRow{[](std::string_view n) { return Contains(n, "Teddy"); }, 0.052f, -0.011f},
    BlushRow{[](std::string_view n) { return Contains(n, "taiiku_otoko"); }, 0.0019f, 0.021f},
    BlushRow{[](std::string_view n) {
                 return ContainsAny(n, {"Ikemen", "Player"});
             },
             0.0219f, -0.0005f},
    BlushRow{[](std::string_view n) { return StartsWith(n, "Man_") || StartsWith(n, "MobBoy"); }, 0.0019f, 0.0163f},
    BlushRow{[](std::string_view n) { return Contains(n, "mireka"); }, 0.0561f, 0},
};
constexpr Vec3 kBlushDefault{0, 0.0073f, 0.0227f};
constexpr Vec3 kTeddyBlushScale{3, 2, 2};
constexpr Vec3 kBlushScale{0.9f};
/// How long an attack spark shows.
constexpr float kAttackSparkSeconds = 1;

/// Every body of this town wears its face in one face space, so a blush's model is fitted back from wherever its
/// row puts the blush to the cheeks of that space: the row's place and scale undone on the model.
void FitBlushModel(SceneObject& blush, const Vec3& place, const Vec3& scale) {
    const Ref<SceneObject> model = blush.FindChild(ParticleManager::kBlushModel);
    if (!model) return;
    // For a teddy, place (0, 0.052, -0.011) over scale (3, 2, 2) puts the model at (0, -0.026,
    // 0.0055), which the blush's own scale and place carry back to the face's origin at size 1.
    // This holds only while the blush is unturned and no scale axis is 0.
    model->transform.SetLocalPose(-place / scale, {});
    model->transform.SetLocalScale(Vec3{1} / scale);
}

}  // namespace

void ParticleManager::Init() {
    // FromPool reads the cap on each call and never shrinks a pool, so a lower cap holds back only
    // a pool that has not yet passed it.
    if (SettingManager::MemorySaving()) MaxSparkSmoke1 = kMaxSparkSmoke1MemorySave;
}

void ParticleManager::Restart(SceneObject& effect) {
    effect.SetActive(true);
    for (const Ref<Emitter>& emitter : effect.GetAllInChildren<Emitter>(Search::IncludeInactive)) {
        // An instance taken from a full pool may still be playing, so each emitter is stopped
        // before it starts its run again.
        emitter->Stop();
        emitter->Play();
    }
}

SceneObject& ParticleManager::FromPool(std::vector<Ref<SceneObject>>& pool, int& counter, int size, int wrapAt,
                                       const SceneObject& original, Ref<SceneObject> parent) {
    // This counts slots, not living effects: a slot whose effect was destroyed is refilled only
    // when the counter comes round to it. The size must be at least 1, since a full pool goes on
    // to read a slot.
    if (std::ssize(pool) < size) {
        SceneObject& made = Clone(original, parent);
        pool.push_back(made);
        return made;
    }
    Ref<SceneObject>& slot = pool[static_cast<std::size_t>(counter)];
    // The owner of this one was destroyed, and the effect with it: a new one takes its place.
    if (!slot) slot = Clone(original, parent);
    // The counter moves only once the pool is full. With size and wrap both 20, the 21st call
    // takes slot 0, the oldest, the 40th slot 19 and the 41st slot 0 again.
    if (++counter >= wrapAt) counter = 0;
    slot->SetParent(parent, Keep::LocalPose);
    return *slot;
}

void ParticleManager::MakeParticle(SceneObject& chara, Ptype type, bool /*RemoverFlag*/) {
    if (const Ref<CharacterStatus> status = chara.Get<CharacterStatus>()) {
        if (type == Ptype::Charm && EffectCharm) {
            SceneObject& charm = Clone(*EffectCharm);
            if (const Ref<EffectAnime> rising = charm.Get<EffectAnime>()) rising->StartAnime(chara);
            Restart(charm);
        } else if (type == Ptype::Blush && Blush && status->Headtrm) {
            SceneObject& head = status->Headtrm->Object();
            const Ref<SceneObject> face = head.FindChild("face");
            SceneObject& parent = face ? *face : head;
            // Nothing looks for a blush already on this face, so a second call adds another. A
            // reused one may come from a character of another row, so place, scale and model fit
            // are all written again.
            SceneObject& blush = FromPool(Pool_Blush, cntBlush, MaxBlush, MaxBlush, *Blush, parent);
            const Vec3 place = GetBlushPos(chara.name), scale = GetBlushScale(chara.name);
            blush.transform.SetLocalPose(place, {});
            blush.transform.SetLocalScale(scale);
            FitBlushModel(blush, place, scale);
            blush.SetActive(true);
        }
        return;
    }
    switch (type) {
        case Ptype::Fun:
        case Ptype::Yuge: {
            const bool fun = type == Ptype::Fun;
            const Ref<SceneObject>& original = fun ? Fun : Yuge;
            if (!original) return;
            // A full steam pool takes its first nine again in turn, never the tenth.
            SceneObject& effect = fun ? FromPool(Pool_Fun, cntFun, Max, Max, *original, chara)
                                      : FromPool(Pool_Yuge, cntYuge, Max, Max - 1, *original, chara);
            effect.transform.SetLocalPose({}, {});
            Restart(effect);
            return;
        }
        case Ptype::Sphere1:
            if (!SphereEffect) return;
            // One burst serves every caller: asking again while it plays moves it and starts it
            // over.
            if (!SphereEffectObj) SphereEffectObj = Clone(*SphereEffect);
            SphereEffectObj->transform.SetPosition(chara.transform.Position() + Vec3{0, kSphereRise, 0});
            Restart(*SphereEffectObj);
            return;
        default: return;
    }
}

void ParticleManager::MakeParticle(const Vec3& Pos, const Quat& qua, Ptype /*type*/) {
    if (!SparkSmoke1) return;
    const bool full = std::ssize(Pool_SparkSmoke1) >= MaxSparkSmoke1;
    if (full) Log::Info(fmt::format("cntSparkSmoke1 {}", cntSparkSmoke1));
    SceneObject& puff = FromPool(Pool_SparkSmoke1, cntSparkSmoke1, MaxSparkSmoke1, MaxSparkSmoke1, *SparkSmoke1, {});
    // Without a parent, the local pose is the world pose.
    puff.transform.SetLocalPose(Pos, qua);
    Restart(puff);
}

Vec3 ParticleManager::GetBlushPos(std::string_view cname) {
    for (const BlushRow& row : kBlushRows)
        if (row.holds(cname)) return {0, row.y, row.z};
    return kBlushDefault;
}

Vec3 ParticleManager::GetBlushScale(std::string_view cname) {
    // This test is separate from the blush rows, so a name holding both "MobGirl" and "Teddy"
    // takes the MobGirl place with the teddy scale.
    return Contains(cname, "Teddy") ? kTeddyBlushScale : kBlushScale;
}

void ParticleManager::AttackSparkAt(Component& owner, const Vec3& at) const {
    if (!AttackSpark) return;
    SceneObject& spark = Pool::Take(*AttackSpark, at, AttackSpark->transform.Rotation());
    // The spark is kept as a Ref and tested later, as it may be destroyed within the second.
    owner.CallLater("AttackSparkReturn", kAttackSparkSeconds, [spark = Ref<SceneObject>(spark)] {
        if (spark) Pool::Return(*spark);
    });
}

}  // namespace kiramo
