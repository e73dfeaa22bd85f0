// The game's application id: the name desktops know it by. The window
// carries it (so that a dock matches the window with the menu entry), and
// the build names the menu entry, the icons and the AppStream data after it.
#pragma once

#define PLAT_APP_ID "org.vorpane.Vorpane"
