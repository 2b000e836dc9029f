#ifndef TYPE_ANIMATION_H
#define TYPE_ANIMATION_H

// What entering one of the hero's animation types does before its frame is
// set (Joueur::entreType); each program's table of types holds one per type.
struct TypeAnimation {
    int dernier;     // last frame
    int retour;      // frame after the last one; -1: the animation plays once
    bool epee;       // only with a sword (without one the type is stored, frames untouched)
    bool sansCharge; // ends the charge
    bool lache;      // drops what is carried
    bool invincible; // the invincibility count starts
    bool garde;      // keeps the push count (walking keeps it and lets go of the carried)
};

// Null outside the program's types.
const TypeAnimation* typeAnimation(int type);

#endif
