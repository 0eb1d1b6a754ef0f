#pragma once

#include "platform/scene/component.h"

namespace kiramo::Yuremono {

/// A ball on a model that its swaying bones keep their tips out of: the skull, the neck and shoulders. Its centre is
/// its object's place in the world; its radius is in the world's metres, whatever the scale of the model.
class YureCollider : public Component {
public:
    float radius = 0.5f;
};

}  // namespace kiramo::Yuremono
