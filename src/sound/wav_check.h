// The look at a WAV's chunks that comes before SDL_LoadWAV: the loader
// allocates the lengths the chunks claim, so a damaged or hostile file (a
// data chunk of 4 GB in a 2 KB file) is turned away before it gets there.
#pragma once

#include <cstdint>

struct SDL_IOStream;

// The rates a sound of the game can have, in frames a second. The artwork's
// sounds play at 11, 22 or 44 kHz (the old machine's rates, 5.5 kHz at the
// least); a rate far outside them is damage, not a sound: at one sample a
// second a one-second effect lasts hours, and every wait on it with it.
constexpr uint32_t SND_MIN_RATE = 4000;
constexpr uint32_t SND_MAX_RATE = 192000;

// Walks the RIFF chunks from io's current position (the start of the file)
// up to the "data" chunk: every chunk must fit in the file, "fmt " must come
// first with at least its 16 bytes and a format a stream can play (1..8
// channels) at a rate a sound of the game can have (4000..192000 frames a
// second), and there must be a "data" chunk. Null when the sound may be
// loaded, else the reason it may not (valid until the next call). The
// stream is left at an unspecified position.
const char* snd_check_wav(SDL_IOStream* io);
