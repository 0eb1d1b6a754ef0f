#pragma once

namespace kiramo {
struct Town;
}

namespace kiramo::Leisure {

/// The fairground's turning rides on their pads, with their seats, switches and staff: the coffee cups, the big
/// wheel with its lights, the swan boats on the pond, the spinning stage on the main walk, and the music that plays
/// inside the grounds. Hands back the spots before each ride's way in under "Fairground/".
void BuildFairgroundRides(Town& town);

}  // namespace kiramo::Leisure
