// The stand-in for the old game's Macintosh download: a zip made entirely
// by our own code (pictures, sprites, fonts, sounds, music, texts), laid out
// as the game's extraction expects the real one:
//
//   Vorpane 1.0.3/.rsrc/Vorpane            (and "Vorpane Titles", "Vorpane
//   Vorpane 1.0.3/.rsrc/Vorpane Titles      Sounds", "Vorpane Sprites",
//   ...                                     "Vorpane Music", "Vorpane Scores")
//   Vorpane 1.0.3/Doveton Vorpane/.rsrc/Vorpane Sprites
//   Vorpane 1.0.3/Vorpane Felters/.rsrc/Vorpane Felters
//   Vorpane 1.0.3/Void Ward Vorpane/Equipment/.rsrc/Vorpane Sounds
//   Vorpane 1.0.3/Void Ward Vorpane/Equipment/.rsrc/Vorpane Music
//
// Each part of the content adds its resources to the forks below:
//   demo_art_add    (demo_art.h)    pictures, sprites, colour tables,
//                                   patterns, icons, cursor, pages, and the
//                                   two sprite packs
//   demo_fonts_add  (this file)     the three 'NFNT' fonts of "Vorpane"
//   demo_sound_add  (demo_sound.h)  'snd ' effects and music, the Void Ward
//                                   pack's sounds and music
//   demo_text_add   (demo_text.h)   'STR#' 133 and 150, 'VoPr' 128
// Everything is deterministic: the same bytes on every run.
#pragma once
#include <string>
#include <vector>

#include "wr_fork.h"
#include "wr_zip.h"

// A name the game's zip finder accepts: it ends in ".zip" and holds
// "vorpane" but none of "font", "tools" and "assets".
constexpr const char* DEMO_ZIP_NAME = "vorpane-demo.zip";
// The folder at the top of the zip, ending in "/".
constexpr const char* DEMO_TOP_FOLDER = "Vorpane 1.0.3/";

struct DemoForks {
  std::vector<WrResource> vorpane;    // ".rsrc/Vorpane"
  std::vector<WrResource> titles;     // ".rsrc/Vorpane Titles"
  std::vector<WrResource> sounds;     // ".rsrc/Vorpane Sounds"
  std::vector<WrResource> sprites;    // ".rsrc/Vorpane Sprites"
  std::vector<WrResource> music;      // ".rsrc/Vorpane Music"
  std::vector<WrResource> scores;     // ".rsrc/Vorpane Scores"
  std::vector<WrResource> dovetons;   // "Doveton Vorpane/.rsrc/Vorpane Sprites"
  std::vector<WrResource> felters;    // "Vorpane Felters/.rsrc/Vorpane Felters"
  std::vector<WrResource> voidward_sounds;  // "Void Ward Vorpane/Equipment/.rsrc/Vorpane Sounds"
  std::vector<WrResource> voidward_music;   // "Void Ward Vorpane/Equipment/.rsrc/Vorpane Music"
};

// One fork of the download: its entry name under the top folder and the
// member of DemoForks that fills it.
struct DemoForkEntry {
  const char* entry;
  std::vector<WrResource> DemoForks::*resources;
};
// The six forks in the order the extraction looks for them, then the packs.
extern const DemoForkEntry DEMO_FORK_ENTRIES[10];

// The serif fonts at 14, 18 and 24 points as 'NFNT' 1067, 32121, 28514.
void demo_fonts_add(DemoForks* forks);

// Every resource of the download.
void demo_download_forks(DemoForks* forks);
// The zip's entries (folders, forks and a read-me) in their order.
std::vector<WrZipEntry> demo_download_entries(const DemoForks& forks);
// The whole zip.
WrBytes demo_download_zip();
// The same download damaged as an interrupted copy leaves a file: the Void
// Ward sound pack's fork is cut to half its length. The archive itself
// stays sound (its directory names every entry), so the game finds it and
// starts to make the artwork, and the run fails at the pack, after the
// main artwork (sprites included) is on disk.
WrBytes demo_download_zip_cut_short();
