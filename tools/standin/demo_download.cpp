// The stand-in download, assembled: every part adds its resources to the
// forks, each fork becomes one deflated zip entry, and folder entries and a
// read-me make the archive look like what a Macintosh archiver wrote.
#include "demo_download.h"

#include "demo_art.h"
#include "demo_fonts.h"
#include "demo_sound.h"
#include "demo_text.h"

// Each row pairs an entry path under DEMO_TOP_FOLDER with a pointer to the DemoForks member that
// fills it. demo_download_entries reads forks.*e.resources, so this table sets both the order of
// the fork entries in the zip and which vector each one gets. demo_download_zip_cut_short finds
// the Void Ward sounds fork by its position, index 8.
const DemoForkEntry DEMO_FORK_ENTRIES[10] = {
    {".rsrc/Vorpane", &DemoForks::vorpane},
    {".rsrc/Vorpane Titles", &DemoForks::titles},
    {".rsrc/Vorpane Sounds", &DemoForks::sounds},
    {".rsrc/Vorpane Sprites", &DemoForks::sprites},
    {".rsrc/Vorpane Music", &DemoForks::music},
    {".rsrc/Vorpane Scores", &DemoForks::scores},
    {"Doveton Vorpane/.rsrc/Vorpane Sprites", &DemoForks::dovetons},
    {"Vorpane Felters/.rsrc/Vorpane Felters", &DemoForks::felters},
    {"Void Ward Vorpane/Equipment/.rsrc/Vorpane Sounds", &DemoForks::voidward_sounds},
    {"Void Ward Vorpane/Equipment/.rsrc/Vorpane Music", &DemoForks::voidward_music},
};

namespace {

// The folders that hold the forks, each parent before its children and each ending in "/", so that
// with DEMO_TOP_FOLDER in front they name directory entries. The empty string yields the top
// folder itself.
const char* const FOLDERS[] = {
    "",
    ".rsrc/",
    "Doveton Vorpane/",
    "Doveton Vorpane/.rsrc/",
    "Vorpane Felters/",
    "Vorpane Felters/.rsrc/",
    "Void Ward Vorpane/",
    "Void Ward Vorpane/Equipment/",
    "Void Ward Vorpane/Equipment/.rsrc/",
};

const char* const READ_ME =
    "Vorpane - stand-in download\n"
    "\n"
    "This archive is laid out like the Macintosh download of Vorpane 1.0.3, but\n"
    "everything in it was made by the port's own code: the pictures and sprites\n"
    "are drawn by programs, the sounds and music are synthesized, the fonts are\n"
    "our own pixel designs. Give it to the game (or to extract_assets) and it\n"
    "makes an artwork folder from it, as it would from the real download.\n";

}  // namespace

// Adds one 'NFNT' per design, in the designs' order, under the design's own id. A size that
// demo_font_nfnt cannot build still gets a resource, with empty data.
void demo_fonts_add(DemoForks* forks) {
  for (const DemoFontDesign& d : demo_font_designs)
    forks->vorpane.push_back({"NFNT", d.nfnt_id, demo_font_nfnt(d.points), "", 0});
}

// Each part only appends, so the order of these calls fixes the order of resources within any fork
// that two parts share.
void demo_download_forks(DemoForks* forks) {
  demo_art_add(forks);
  demo_fonts_add(forks);
  demo_sound_add(forks);
  demo_text_add(forks);
}

std::vector<WrZipEntry> demo_download_entries(const DemoForks& forks) {
  std::vector<WrZipEntry> out;
  // Folder entries carry no data and 0 in both trailing fields, unlike the forks and the read-me,
  // which pass 8, the zip number for deflate, and 9.
  for (const char* folder : FOLDERS) out.push_back({std::string(DEMO_TOP_FOLDER) + folder, {}, 0, 0});
  for (const DemoForkEntry& e : DEMO_FORK_ENTRIES)
    out.push_back({std::string(DEMO_TOP_FOLDER) + e.entry, wr_fork(forks.*e.resources), 8, 9});
  // The read-me comes last; its length is the text up to its terminating null.
  out.push_back({std::string(DEMO_TOP_FOLDER) + "Read Me", WrBytes(READ_ME, READ_ME + std::string(READ_ME).size()), 8, 9});
  return out;
}

WrBytes demo_download_zip() {
  DemoForks forks;
  demo_download_forks(&forks);
  return wr_zip(demo_download_entries(forks));
}

// The fork is serialized first and only then halved, so wr_zip compresses and records the short
// bytes and the archive's directory matches them. A 1001-byte fork keeps 500 bytes.
WrBytes demo_download_zip_cut_short() {
  DemoForks forks;
  demo_download_forks(&forks);
  std::vector<WrZipEntry> entries = demo_download_entries(forks);
  const std::string cut = std::string(DEMO_TOP_FOLDER) + DEMO_FORK_ENTRIES[8].entry;
  for (WrZipEntry& e : entries)
    if (e.name == cut) e.data.resize(e.data.size() / 2);
  return wr_zip(entries);
}
