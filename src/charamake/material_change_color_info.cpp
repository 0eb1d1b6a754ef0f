#include "charamake/material_change_color_info.h"

#include <algorithm>

namespace kiramo {

void MaterialChangeColorInfo::SetStartColor() {
    const std::size_t count = std::min(StartColor.size(), m_mate.size());
    for (std::size_t i = 0; i < count; ++i)
        if (m_mate[i]) m_mate[i]->color = StartColor[i];
}

}  // namespace kiramo
