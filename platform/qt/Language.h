// The Qt side of the language chosen with UseLanguage (platform/Translation.h).
#pragma once

namespace platform {

// Gives the chosen language to the toolkit's application, once there is one: the
// program's and the toolkit's catalogs, and the windows' direction.
void ApplyLanguage();

}  // namespace platform
