#include "Projectile.h"

// The kinds' set-up, the flight, the hits and the list walk are the engine's
// (ProjectileKit.cpp), and so are the per-frame step and the pictures
// (ProjectileEtape.cpp); caldrith's kinds are content/TirTables.cpp. Its
// projectiles add nothing of their own to either hook.

// The grapple's pull leaves the hero standing where it put him.
void Projectile::apresAgrippe() {}

// No kind changes its frames before it is drawn.
void Projectile::avantDessin() {}
