// The artwork loaded from the artwork folder, and the selected pack.
#pragma once

// The folder the artwork was last loaded from (at most 767 characters);
// packs and reloads are always built from it.
constexpr int ART_FOLDER_BYTES = 768;
extern char art_folder[ART_FOLDER_BYTES];

// The selected sprite and sound pack: 0 none, 1..3 a pack folder.
extern int art_pack;

// Selects a pack at once: sets art_pack, reloads the sprite sheets and the
// sound bank.
void art_set_pack(int pack);
