#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// The run through the waterway's four gates: passed in the order 1, 2, 3, 4, or 4, 3, 2, 1, they earn the trophy
/// "Suiro". A gate out of turn changes nothing, and the run goes on from the last right one; once a way is taken it
/// cannot be turned round. The progress lasts the whole stay in the town.
class SuiroManager : public Component {
public:
    static inline Ref<SuiroManager> Instance;

    /// 1 to 4 along the way forward, -1 to -4 along the way back, 0 before the first gate.
    int SuiroTuka = 0;

    static constexpr int kGates = 4;

    /// Gate `num` has been passed.
    void SuiroEnter(int num);

    void OnWake() override;
};

/// One of the waterway's gates: whatever passes through tells the run its number.
class SuiroTukaTrigger : public Component {
public:
    int num = 1;  ///< 1 to 4, along the canal.

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
