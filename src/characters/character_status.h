#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "characters/effects/particle_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/math/math.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

class AnimationPlayer;
class CharacterMover;
class ChatEvent;
class Collider;
class HeadAim;
class Health;
class IsRendered;
class ItemSub;
class MeleeWeapon;
class Model;
class PathAgent;
class PhysicsBody;

/// The sushi plates, as the sushi shop tells them apart. Stored by value in every saved status: never renumber.
enum class SusiEatType : int { Tokujou = 0, Jou = 1, Nami = 2, WasabiYamamori = 3, WasabiGunkan = 4, SakanaHone = 5 };

/// A character's record, on the root of every body in the town: who it is, its stats, hunger and mood, how much it
/// likes every other character, its money, what it carries, its charms and the parts of the body that others need.
///
/// A body without a PhysicsBody keeps a passive record: it looks nothing up. A record read from a save is on no body
/// at all until it is copied onto one with DeepCopy.
///
/// Every character ID is also the index of that character in every record's `Likability`; ID -1 is nobody, toward
/// whom liking does not change and whose record is never saved.
class CharacterStatus : public Component {
public:
    enum class Personality : int { Kurai = 0, Otonasii = 1, Futu = 2, Akarui = 3, Kappatu = 4, Kougeki = 5 };
    enum class Club : int {
        None = 0,
        Soccer = 1,
        Valley = 2,
        Tennis = 3,
        BaseBall = 4,
        Takkyu = 5,
        Rikujo = 6,
        Kendo = 7,
        KickBoxing = 8,
        Basket = 9,
        Swim = 10,
        Ride = 11,
        Book = 12,
        StudentCouncil = 13,
    };
    enum class CharmType : int { RecoverUp = 0, DamageDown = 1, LikabilityUp = 2, Barrier = 3 };
    enum class CameraMode : int { Main = 0, Zoom = 1, Swim = 2, Dive = 3, Car = 4, JetCoaster = 5 };

    /// Characters in the town, and so entries in every likability table.
    static constexpr int kMaxCharacter = 150;
    static constexpr int kLikeMin = -999;
    static constexpr int kLikeMax = 999;
    static constexpr int kMaxItems = 10;
    static constexpr int kHungryMax = 100;
    /// The money of a playable character when the purse was never written.
    static constexpr int kDefaultPurse = 5000;
    /// What a charm bought in the town lasts, in game seconds.
    static constexpr int kCharmSeconds = 18000;
    static constexpr int kSecondsPerDay = 86400;
    /// The equipment slots hold the desk-object maker's kinds; this one is "nothing".
    static constexpr int kEquipNone = 34;

    CharacterStatus();

    // Identity and body.
    int ID = -1;
    int Sex = 0;  ///< 0 male, 1 female.
    int Age = 16;
    float Stature = 165;      ///< Centimetres.
    std::string Name;         ///< For a character without an ID, a key of the name table.
    bool NameChange = false;  ///< The player typed the name, which is then shown as it stands.
    bool ActiveOnVisible = false;
    CameraMode m_CameraMode = CameraMode::Main;

    // Stats. The health that counts is the Health component's; HP and the shield here are only carried along.
    int HPMax = 100;  ///< At 0 or less the record does not hear of the body's death.
    int HP = 100;
    int Sield = 100;
    int SieldMax = 100;
    int MP = 100;
    int MPMax = 100;
    float ArmStrength = 1;
    float LegStrength = 1;
    float Intelligence = 1;

    // The day.
    int Hungry = 0;  ///< 0 to 100.
    int isMood = 0;  ///< Unbounded; below 0 is a bad mood.
    /// An NPC's own; a playable character's is always the shared purse, the preference "key_money".
    int Money = 500;
    int Condition = 0;
    std::string WantEat;
    Vec3 Position{0};
    Vec3 Rotation{0};
    int State = 0;
    int AnimeState = 0;
    int Goto = 0;
    int WantGo = 0;
    bool isDown = false;
    bool isSwim = false;
    bool AnimatorOFF_OnUnvisible = true;
    bool AnimatorCull_OnUnvisible = true;
    float RagdollResetTime = 3;

    // Traits and relations.
    Personality isPersonality = Personality::Futu;
    bool Revenge = false;  ///< May turn on a playable character that it comes to dislike.
    int ClassRoom = 0;     ///< 11, 12, 21, 22, 31 or 32 for a student.
    Club JoinedClub = Club::None;
    Ref<SceneObject> MySeat;  ///< The object of the character's own seat.
    Ref<Transform> HomePoint;
    /// Liking toward each character ID. DeepCopy makes two records hold one table.
    Shared<std::vector<std::int16_t>> Likability{std::vector<std::int16_t>(kMaxCharacter, 0)};
    /// Those defending this character now; the same one may be listed twice. Shared by DeepCopy.
    Shared<std::vector<Ref<SceneObject>>> DefenderChara;
    bool Muteki = false;  ///< Invincible from the first frame.
    bool FukidashiON = true;

    // Items and equipment.
    /// Hidden copies of what is carried, at most kMaxItems through AddItem. Shared by DeepCopy.
    Shared<std::vector<Ref<ItemSub>>> items;
    Ref<SceneObject> GiveChara;  ///< The controlled character's talk partner, or the receiver of a gift.
    Ref<ItemSub> GiveItem;
    Ref<SceneObject> DeleteItem;  ///< The prop to put away when eating or drinking ends.
    int EquipSubItemShoulderL = kEquipNone;
    int EquipSubItemShoulderR = kEquipNone;  ///< The bag.
    int EquipSubItemHead = kEquipNone;
    int EquipSubItemFace = kEquipNone;
    int EquipSubItemBack = kEquipNone;
    Ref<SceneObject> RagdollChara;
    Ref<SceneObject> DefaultParent;  ///< Where the body goes back to when it steps off a moving platform.

    // Timed charms: each expiry is a whole second of the game's day, and 0 while the charm is not running.
    bool TimeCharmON = false;
    int TimeCharmRecoverUp = 0;
    int TimeCharmDamageDown = 0;
    int TimeCharmLikabilityUp = 0;
    int TimeCharmBarrier = 0;

    // Parts of the body.
    Bone HeadBone = Bone::Head;
    Bone RightHandBone = Bone::RightHand;
    Bone LeftHandBone = Bone::LeftHand;
    Ref<Transform> Headtrm;
    Ref<Transform> HandRtrm;  ///< Props in the hand hang from it.
    Ref<Transform> HandLtrm;
    Vec3 HeadPos{0};
    Ref<Transform> eyes;
    Ref<Transform> eyeR;
    Ref<HeadAim> lookatIK;
    bool LookAt = true;
    bool LookAt_HeadRotate = true;
    bool LookAt_EyeRotate = true;
    Ref<Health> m_Health;
    Ref<MeleeWeapon> m_MeleeWeapon;
    Ref<CharacterMover> m_RigidbodyCC;
    Ref<PhysicsBody> m_Rigidbody;
    Ref<AnimationPlayer> m_Animator;
    Ref<PathAgent> m_NavMeshAgent;

    // The face's shape keys: -1 where the mesh lacks one.
    int ShapeKey_EyeSmile = -1;
    int ShapeKey_EyeClose = -1;
    int ShapeKey_EyeBigOpen = -1;
    int ShapeKey_Eyeanger = -1;
    int ShapeKey_MouthSmile = -1;
    int ShapeKey_MouthOpen = -1;
    int ShapeKey_MouthClose = -1;
    int ShapeKey_MouthAfraid = -1;
    int ShapeKey_MouthGrin = -1;
    int ShapeKey_EyeBrowAnger = -1;
    int ShapeKey_EyeBrowDown = -1;
    int ShapeKey_EyeBrowAfraid = -1;
    int ShapeKey_EyeBrowAnger2 = -1;
    int ShapeKey_EyeBrowFat = -1;
    int ShapeKey_EyeSmall = -1;
    int ShapeKey_EyeBig = -1;
    int ShapeKey_EyeSlim = -1;
    int ShapeKey_EyeFat = -1;
    int ShapeKey_SkirtL = -1;
    int ShapeKey_SkirtR = -1;

    // Kicks, marks and events.
    Ref<Collider> KickColliderL;
    Ref<Collider> KickColliderR;
    bool isKickAttack = false;
    bool isKickHit = false;
    Contact KickCol;  ///< The last thing a kick touched.
    Ref<SceneObject> m_ParticleArrowUp;
    Ref<SceneObject> m_ParticleArrowDown;
    Ref<SceneObject> m_ParticleMarkFaceSmile;
    Ref<SceneObject> m_ParticleMarkFaceAngry;
    bool EatChatEnd = false;
    bool DrinkChatEnd = false;
    int Event_SusiyaZutuki = 0;
    SusiEatType Event_EatType = SusiEatType::Tokujou;
    Vec3 PosH{0};

    // Changes that are saved.

    /// Changes this character's liking of character `id` by `like`, within -999 to 999. While the likability charm
    /// runs, a gain is doubled (but one that would pass 128 is 100) and a loss halved. Nothing for ID -1, an ID
    /// outside the table, or a body tagged "Enemy".
    void AddLike(int id, int like);
    /// Nothing once the character is down to no health.
    void AddMood(int num);
    /// Within 0 and 100.
    void AddHungry(int num);
    /// Carries a hidden copy of the item's object. False, taking nothing, when kMaxItems are carried already.
    bool AddItem(const ItemSub& itemsub);
    void AddIntelligence(float num, bool MessageON);
    void AddArmStrength(float num, bool MessageON);
    void AddLegStrength(float num, bool MessageON);
    /// The HUD's line for a change of a stat: the stat's name as the word table gives it, the change, and " UP!!" or
    /// " DOWN!!".
    std::string AddStatusMessage(std::string_view keyst, float num);

    // Charms. `now` is the game's clock, in whole seconds of the day.

    /// Starts or prolongs a charm to run out `ctime` game seconds from now, and wakes the per-frame update that
    /// watches the charms.
    void TimeCharmStart(CharmType type, int ctime, int now);
    /// Ends each charm whose time is past, and answers the notices that tell the player so.
    std::vector<std::string> TimeMinusCharm(int now);
    /// At midnight, brings the expiries into the new day, so that a charm bought late in the evening still ends.
    void TimeCharmNextDay();
    /// The shrine's blessing: a barrier for kCharmSeconds with its notice, once in each stay in the town. Raised by
    /// name, as kTimeBarrierStart, from the prayer's clip on the body.
    void TimeBarrierStart();
    static constexpr Event<> kTimeBarrierStart{"TimeBarrierStart"};
    /// The frame slot of the town's cycle on which running charms are checked.
    static constexpr int kCharmSlot = 7;

    /// Copies `cst` onto this record, which then shares its likability table (unless that was too short), its items
    /// and its defenders. Nothing happens when this record's `Sex` is out of range, or when `LoadON` and the IDs
    /// differ. The money becomes the shared purse. The health component stays this body's own.
    void DeepCopy(const CharacterStatus& cst, bool FaceCopyON, bool LoadON);

    /// Puts the bag from the right shoulder down on the ground, 1 m in front, as a loose body that can be picked up
    /// again. Nothing when the shoulder is empty.
    void Put(SceneObject& bag);
    /// The HUD's Put: puts down the bag carried among the body's parts, which can then be picked up again, and hides
    /// the button.
    void Put();
    bool HasEquipSubItem() const;

    void SetMuteki(bool bl);
    void SetLookAtHeadWeight(float w);
    void SetLookAtEyesWeight(float w);
    void SetLookAtTarget(Ref<Transform> tfm);
    /// Moves the body to `pos` a physics step from now.
    void SetPosH(const Vec3& pos);
    void PosHosei();

    void AddDefenderChara(Ref<SceneObject> obj);
    /// Its first listing.
    void RemoveDefenderChara(Ref<SceneObject> obj);
    int GetDefenderCharaNum() const;

    /// Takes down whichever of the marks over the head are showing.
    void HideParticle();
    /// The brain looks again at how this character feels (CharacterAI::CheckMoodParticle), kMoodCheckSeconds after
    /// each change of a liking.
    void CheckMoodParticleInvoke();
    static constexpr float kMoodCheckSeconds = 4;
    /// The arrows and faces over the head show this long.
    static constexpr float kStatusMarkSeconds = 2;

    /// The body's death, as its Health tells it: stops what must not go on in a body that is down.
    void HandleDeathNotification(const Vec3& force, const Vec3& position, Ref<SceneObject> attacker);
    /// Strikes what the kick touched with the body's melee weapon, while a kick is under way.
    void Kick();
    /// Copies the local pose of `src` and of its children, matched by name, onto `dst`, with a velocity that fades
    /// out within 0.4 m of `pos`: for handing a body's pose to a ragdoll.
    static void CopyTransformRecursively(Transform& src, Transform& dst, const Vec3& velocity, const Vec3& pos);
    void SoundPlaySE(std::string_view str);

    // ---------------------------------------------------------------------------------------------------------------
    // The face and the animation clips' handlers.
    //
    // The face is worked through the blend shapes of the face, pupil and skirt models, found when the body wakes;
    // an expression falls back to the neutral face after its time. A pending fall-back is not cancelled by a newer
    // expression: the earliest one ends every expression that shows. The clips of the body call the handlers below
    // by name, as events on the body.

    Ref<ChatEvent> m_ChatEvent;  ///< The body's speech settings, through which its clips' lines are said.
    Ref<Model> m_SkinnedMeshRendererFace;
    MeshPtr m_MeshFace;
    Ref<Model> m_SkinnedMeshRendererEyes;  ///< The pupils: "pupil".
    MeshPtr m_MeshEyes;
    Ref<Model> m_SkinnedMeshRendererSkirt;
    // Set by the scenes and copied along; the visibility switch and the ragdoll use the body's and skirt's.
    Ref<Model> m_SkinnedMeshRendererEyeBrow;
    MeshPtr m_MeshEyeBrow;
    Ref<Model> m_SkinnedMeshBody;
    Ref<Model> m_SkinnedMeshSkirt;
    bool FaceShape = false;
    // What each shape weighed on the first frame; -1 until then.
    float ShapeWeight_EyeSmileBU = -1, ShapeWeight_EyeCloseBU = -1, ShapeWeight_EyeBigOpenBU = -1,
          ShapeWeight_EyeangerBU = -1, ShapeWeight_MouthSmileBU = -1, ShapeWeight_MouthOpenBU = -1,
          ShapeWeight_MouthCloseBU = -1, ShapeWeight_MouthAfraidBU = -1, ShapeWeight_MouthGrinBU = -1,
          ShapeWeight_EyeBrowAngerBU = -1, ShapeWeight_EyeBrowDownBU = -1, ShapeWeight_EyeBrowAfraidBU = -1,
          ShapeWeight_EyeBrowAnger2BU = -1, ShapeWeight_EyeBrowFatBU = -1, ShapeWeight_EyeSmallBU = -1,
          ShapeWeight_EyeBigBU = -1, ShapeWeight_EyeSlimBU = -1, ShapeWeight_EyeFatBU = -1;
    bool KutiOpenFlag = false;  ///< The mouth flaps; the neutral face stops it.
    float Kutipaku = 0;
    static constexpr float kShapeFull = 100;

    /// Finds the face, pupils and skirt and their shapes, builds the look-at chain of head and eyes, and listens for
    /// the body's death. Again after a face has been moved onto the body.
    void GetShape();
    /// Each expression falls back to the neutral face `ResetTime` seconds later; 0 or less leaves it on.
    void SetShapeSmile(float ResetTime);
    void SetShapeMouthSmile(float ResetTime);
    void SetShapeAnger(float ResetTime);
    void SetShapeEyeSmall(float ResetTime);
    /// Shows (true) or hides the pupils: hidden, the eyes are white.
    void SetShapeEyeWhite(bool bl);
    /// Until something resets the face.
    void SetShapeEyeClose();
    void SetShapeMouthOpen(float ResetTime);
    /// The neutral face: mouth closed, pupils shown, and the rest as it was on the first frame.
    void SetShapeReset();
    void SetShapeSkirtReset();

    void OnEatChat();
    void OnDrinkChat();
    void EatDrinkChatFlagReset();
    /// Puts the food in the hand away.
    void EatEnd();
    /// A medicine takes effect; the drink in the hand is put away.
    void DrinkEnd();
    /// The receiver of a gift takes the item into its right hand.
    void GiveEnd();
    void KissEnd();
    void DeleteEquipItem();
    void SetDeleteItem(Ref<SceneObject> gobj) { DeleteItem = std::move(gobj); }
    void OnKickAttackStart();
    void OnKickAttackEnd();
    /// The sushi plate's effect, at the eating moment of the clip.
    void OnAnimeEat();
    void OnAnimeAttackEffect_HeadButt();
    void OnAnimeAttackEffect_TukueBanban();
    void OnAnimeAgonyEnd();
    /// 1: the body is handed back to its path agent where the clip left it.
    void OnGenericAnimeEnd(int Move);
    void OnGenericActionEnd(int Move);
    /// Back from lying limp to the animation, while there is health left.
    void RagdollReset();

    /// The local place and turn of a gift in the receiver's right hand.
    static constexpr Vec3 kGiftInHand{0.047f, -0.073f, -0.0317f};
    static constexpr Vec3 kGiftInHandEuler{0, 0, -12.1f};

private:
    /// The shape of a face or pupil model, where both are there.
    static void SetWeight(const Ref<Model>& model, int key, float weight);
    static float Weight(const Ref<Model>& model, int key);
    /// Falls back to the neutral face after `seconds`, when that is above 0.
    void ResetLater(float seconds);
    void FindShapeKeys();
    void BuildLookAtChain(SceneObject& body, const Ref<SceneObject>& mesh);
    void BackUpShapes();
    /// Points the look-at solver at the head it should follow once it is switched on.
    void AimLookAtOnFirstFrame();
    void ListenForClips();
    /// Says a line of the chat table through the speech settings.
    void Say(std::string_view key);
    /// Health back and mood changed, as the sushi plate gives them.
    void PlateEffect(float heal, int mood);
    void StopGenericAbilities();
    /// A spark of the town's effects at the eyes, or at the head without them: a hit of the wasabi show.
    void SparkAtEyes();

public:
    template <class T>
    static void DebugLog(const T& message) {
        Log::Info(fmt::format("{}", message));
    }
    template <class T>
    static void DebugLogError(const T& message) {
        Log::Error(fmt::format("{}", message));
    }

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The body's visibility switch, which registers itself here when it wakes: whether the body is on screen.
    Ref<IsRendered> m_IsRendered;
    void SetIsRendered(Ref<IsRendered> isrend) { m_IsRendered = std::move(isrend); }

private:
    /// Where a charm's expiry is kept, or null for a type that has none.
    int* CharmField(CharmType type);
    /// Shows an arrow or face over the head, made from the effect manager's template when there is none yet.
    void ShowMark(Ref<SceneObject>& mark, ParticleManager::Ptype type);
    void AddStat(float& stat, std::string_view key, float num, bool MessageON);
    /// A table of 150 entries, with what `table` holds at the same places.
    static std::vector<std::int16_t> Padded(const std::vector<std::int16_t>& table);

    bool listensForDeath_ = false;
};

}  // namespace kiramo
