// What the title screen shows from the string list (the others are kept but
// not shown): 1 the line at the bottom left; 2 and 3 the two labels above
// it (the status line follows the first; the second is followed by an empty
// string, so it stands alone); 6, 7, 14 the high-score headers; 8, 9, 11,
// 12, 13 the menu buttons (the third button's "Options" is fixed); 15, 16
// the selector labels; 23 to 28 the six volume steps; 29, 30 music off/on.
#include "demo_text.h"

std::vector<std::string> demo_title_strings() {
  return {
      "Vorpane - demo artwork",               // 1
      "Status:",                              // 2, then the status line
      "Free to copy and share.",              // 3, then nothing
      "Vorpane",                              // 4
      "High Scores",                          // 5
      "Name",                                 // 6
      "Score",                                // 7
      "Play",                                 // 8
      "Instructions",                         // 9
      "Options",                              // 10
      "Reset Scores",                         // 11
      "About Vorpane",                        // 12
      "Quit",                                 // 13
      "Wave",                                 // 14
      "Volume",                               // 15
      "Music",                                // 16
      "Paused",                               // 17
      "Game Over",                            // 18
      "Press any key",                        // 19
      "A new high score!",                    // 20
      "Type your name:",                      // 21
      "Get ready",                            // 22
      "Silent",                               // 23: volume 0
      "Quiet",                                // 24
      "Soft",                                 // 25
      "Medium",                               // 26
      "Loud",                                 // 27
      "Full",                                 // 28: volume 5
      "Off",                                  // 29: music off
      "On",                                   // 30: music on
      "Thanks for playing!",                  // 31
  };
}

// One line at a time fills a strip 150 pixels wide in the about box, so
// each line is short and stands on its own; the empty one blanks the strip.
std::vector<std::string> demo_thanks_lines() {
  return {
      "Thanks for playing!",
      "Pictures drawn by code",
      "Sounds synthesized",
      "Music in eight bits",
      "Pixel fonts, our own",
      "Mushrooms grown here",
      "No fleas were harmed",
      "Say hello to the gecko",
      "Watch for the UFO!",
      "Coins bring weapons",
      "Shoot the tiles",
      "Mind the scorpion",
      "",
      "See you on wave ten",
  };
}

int demo_score_volume() { return 3; }
int demo_score_music() { return 1; }

std::vector<WrScoreRow> demo_score_rows() {
  return {
      {"Ada Quill", 48210, 14},
      {"Bram Tocker", 39550, 12},
      // Too wide for the table: the title screen shortens it with an ellipsis.
      {"Bartholomew Featherstonehaugh", 31870, 11},
      {"Cleo Vance", 25400, 9},
      {"Dov Marsh", 19930, 8},
      {"Edda Pike", 15120, 7},
      {"Finn Oakes", 11480, 6},
      {"Gus Lark", 8260, 5},
      {"Hana Reed", 5790, 4},
      {"Ivo Stone", 3210, 3},
  };
}

void demo_text_add(DemoForks* forks) {
  forks->vorpane.push_back({"STR#", 133, wr_str_list(demo_title_strings()), "", 0});
  forks->vorpane.push_back({"STR#", 150, wr_str_list(demo_thanks_lines()), "", 0});
  forks->scores.push_back(
      {"VoPr", 128, wr_vopr(demo_score_volume(), demo_score_music(), demo_score_rows()), "", 0});
}
