// The texts of the stand-in download: the title screen's string list
// ('STR#' 133 of "Vorpane"), the thanks lines of the about box ('STR#' 150)
// and the stored high scores ('VoPr' 128 of "Vorpane Scores").
#pragma once
#include <string>
#include <vector>

#include "demo_download.h"
#include "wr_sound.h"

// The 31 strings of 'STR#' 133; the extraction adds the version, a status
// line and an empty line as strings 32 to 34.
std::vector<std::string> demo_title_strings();
std::vector<std::string> demo_thanks_lines();
// Volume, music and the ten rows of the stored record.
int demo_score_volume();
int demo_score_music();
std::vector<WrScoreRow> demo_score_rows();

void demo_text_add(DemoForks* forks);
