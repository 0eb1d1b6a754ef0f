#include "content/content.h"

namespace kiramo {

void RegisterContent() {}

}  // namespace kiramo
