#include "platform/render/model.h"

namespace kiramo {

int Model::FindShape(std::string_view) const {
    return -1;
}

}  // namespace kiramo
