// The outfit table: which bodies each outfit draws on for girls and boys, and where the face sits on them.
#include "characters/character_base_manager/character_base_manager.h"

#include <array>

#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace kiramo {

namespace {
using Cloth = CharacterBaseManager::Cloth;

/// Where the face goes on an outfit's body, by the wearer's sex; none means the body's own HeadPos.
struct FaceRow {
    Cloth cloth;
    std::optional<Vec3> girl;
    std::optional<Vec3> boy;
};
// FaceOffset returns the empty girl entry for Ballet just as it returns nothing for an outfit
// without a row, so in both cases the caller falls back to the body's HeadPos.
const std::array<FaceRow, 4> kFixedFaces{{
    {Cloth::BaseBall, Vec3{0, -0.0062f, 0.0155f}, Vec3{0, -0.05f, 0}},
    {Cloth::Ballet, std::nullopt, Vec3{0, -0.03f, 0}},
    {Cloth::Gym, Vec3{-0.002f, 0.0333f, 0.026f}, Vec3{0, -0.03f, 0}},
    {Cloth::Rikujo, Vec3{0, -0.0192f, 0.0155f}, Vec3{0, -0.016f, 0}},
}};
}  // namespace

Ref<SceneObject> CharacterBaseManager::BodyList::At(int index) {
    // A boy on seat 3 arrives here as index -5 and gets no body, as does a seat number past the
    // end of the list.
    if (index < 0 || index >= Count()) return {};
    // Taken by reference, so that a body built below stays in its slot and the next wearer gets
    // the same one. If `make` gives nothing, the slot stays empty and is asked again next time.
    Ref<SceneObject>& body = bodies[static_cast<std::size_t>(index)];
    if (!body && make) body = make(index);
    return body;
}

void CharacterBaseManager::OnWake() {
    Instance = this;
}

void CharacterBaseManager::OnDestroy() {
    // Another manager may have woken since and put itself here; that one must stay reachable when
    // this one goes.
    if (Instance.Get() == this) Instance = {};
}

std::optional<Vec3> CharacterBaseManager::FaceOffset(Cloth cloth, int sex) {
    for (const FaceRow& row : kFixedFaces)
        if (row.cloth == cloth) return sex == 0 ? row.boy : row.girl;
    return std::nullopt;
}

CharacterBaseManager::BodyList* CharacterBaseManager::PoolOf(Cloth cloth, bool girl) {
    switch (cloth) {
        case Cloth::SeihukuA: return girl ? &MobBody_GirlA : &MobBody_BoyA;
        case Cloth::SeihukuB: return girl ? &MobBody_GirlB : &MobBody_BoyB;
        case Cloth::Swim: return girl ? &MobBody_GirlSwim : nullptr;
        case Cloth::Baske: return girl ? &MobBody_GirlBaske : &MobBody_BoyBaske;
        case Cloth::BaseBall: return girl ? &MobBody_GirlBaseBall : nullptr;
        case Cloth::Ballet: return girl ? &MobBody_GirlBallet : &MobBody_BoyBallet;
        case Cloth::Gym: return girl ? &MobBody_GirlGym : &MobBody_BoyGym;
        // Null sends NewBody on to CopyOfTemplate, which has a template for Rikujo; the other
        // outfits here end up without a body.
        case Cloth::Dougi:
        case Cloth::Pajama:
        case Cloth::Soccer:
        case Cloth::Tennis:
        case Cloth::Rikujo: break;
    }
    return nullptr;
}

Ref<SceneObject> CharacterBaseManager::CopyOfTemplate(Cloth cloth, bool girl) {
    std::string* path = nullptr;
    Ref<SceneObject>* kept = nullptr;
    if (cloth == Cloth::Rikujo) {
        path = girl ? &MobBody_GirlRikujoFilePath : &MobBody_BoyRikujoFilePath;
        kept = girl ? &MobBody_GirlRikujoObj : &MobBody_BoyRikujoObj;
    } else if (cloth == Cloth::BaseBall && !girl) {
        path = &MobBody_BoyBaseBallFilePath;
        kept = &MobBody_BoyBaseBallObj;
    }
    if (!path) return {};
    // `kept` points at the member itself, so a template found once is not looked up again, while a
    // failed lookup is repeated at the next change.
    if (!*kept) *kept = Templates::Find(*path);
    if (!*kept) return {};
    return Clone(**kept);
}

Ref<SceneObject> CharacterBaseManager::NewBody(Cloth cloth, int sex, int seat) {
    const bool girl = sex != 0;
    int index = seat;
    if (!girl) {
        DebugLog(fmt::format("IDnum-8={}", seat - kBoySeatShift));
        // Seat 11 becomes entry 3 of the boys' list.
        index = seat - kBoySeatShift;
    }
    // An outfit with a pool is settled here: when the pool has no body at the index, no copy is
    // made instead.
    if (BodyList* pool = PoolOf(cloth, girl)) return pool->At(index);
    // A copy is for a student only, as a pooled body is: anyone else's seat number is past every list.
    if (seat < 0 || seat >= kSeats) return {};
    return CopyOfTemplate(cloth, girl);
}

}  // namespace kiramo
