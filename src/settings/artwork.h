// The artwork loaded from the artwork folder, and the selected pack.
#pragma once

// The selected sprite and sound pack: 0 none, 1..3 a pack folder.
extern int art_pack;

// Selects a pack at once: sets art_pack, reloads the sprite sheets and the
// sound bank.
void art_set_pack(int pack);
