// The sprite sheets of the stand-in download as canvases, one per frame, in
// the game palette's layout (demo_art_draw.h). A style picks the look: the
// game as shipped (0) or the Doveton pack (1), which draws the same things
// its own way and in its own palette.
#pragma once
#include <vector>

#include "demo_art.h"
#include "demo_art_draw.h"

enum SpriteStyle { STYLE_SHIPPED = 0, STYLE_DOVETON = 1 };

// The frames of the sheet at position `sheet` of DEMO_SPRITES.
std::vector<ArtCanvas> demo_sheet_frames(int sheet, int style);
// The sprite picture: frames side by side as the layout says, on white.
ArtCanvas demo_sheet_picture(const DemoSpriteLayout& layout, const std::vector<ArtCanvas>& frames);

// Single drawings the other pictures borrow (title, panel, pages).
ArtCanvas demo_mushroom(int colour, int stage, int style);  // colour -1 poisoned, 11 psychedelic
ArtCanvas demo_pede_segment(bool head, int dir, int t, int style);  // dir 0 right, 1 left, 2 down
ArtCanvas demo_shooter(int frame, int style);                       // 0..32
ArtCanvas demo_coin(int frame, int style);                           // 0..27
ArtCanvas demo_weapon_icon(int weapon, int style);                   // 0..4
