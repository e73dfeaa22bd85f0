// The recording's file: writing it, and reading it back with every count
// checked against the bytes there are (the layout is in recording.h).
#include <SDL3/SDL.h>

#include <cstring>

#include "game/recording.h"
#include "platform/path.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/file_write.h"

namespace {

const uint8_t MAGIC[8] = {'V', 'P', 'R', 'E', 'C', '\r', '\n', 0x1a};
// Eleven bytes come before the build tag: the 8-byte magic, the u16 version and the u8 tag length.
constexpr size_t FIXED_HEAD = 8 + 2 + 1;                       // magic, version, tag length
// 43 bytes, in write order: seed 8, flags 1, wave 2, cheats 2, enhancements 1, pack 1, fingerprint
// 8, frames 4, final hash 8, body size 4, checkpoint count 4. game_rec_encode sizes its buffer
// with this sum, so it must match what it writes.
constexpr size_t FIXED_REST = 8 + 1 + 2 + 2 + 1 + 1 + 8 + 4 + 8 + 4 + 4;  // after the tag

// Writes little-endian with no bounds check, so the caller must allocate the exact total first.
// For example, u16(0x0102) writes 02 then 01.
struct Writer {
  uint8_t* p;
  void u8(uint32_t v) { *p++ = (uint8_t)v; }
  void u16(uint32_t v) { u8(v & 0xff), u8(v >> 8 & 0xff); }
  void u32(uint32_t v) { u16(v & 0xffff), u16(v >> 16); }
  void u64(uint64_t v) { u32((uint32_t)v), u32((uint32_t)(v >> 32)); }
  void bytes(const void* b, size_t n) {
    std::memcpy(p, b, n);
    p += n;
  }
};

// Reads stop at the end: every read after it fails and yields zero.
struct Reader {
  // p is advanced by the read helpers, not by take, which only checks and counts.
  const uint8_t* p;
  size_t left;
  bool ok = true;
  bool take(size_t n) {
    // The failure sticks: once ok is false, every later take fails, even take(0), and every read
    // yields 0.
    if (!ok || n > left) return ok = false;
    left -= n;
    return true;
  }
  uint32_t u8() {
    if (!take(1)) return 0;
    return *p++;
  }
  uint32_t u16() {
    // The low byte is read into a first because the operands of | in one expression are
    // unsequenced, so u8() | u8() << 8 could read the bytes in either order.
    const uint32_t a = u8();
    return a | u8() << 8;
  }
  uint32_t u32() {
    const uint32_t a = u16();
    return a | u16() << 16;
  }
  uint64_t u64() {
    const uint64_t a = u32();
    return a | (uint64_t)u32() << 32;
  }
};

// Copies the reason and returns false, so a caller can write return fail(...).
bool fail(char* error, size_t size, const char* why) {
  plat_copy(error, size, why);
  return false;
}

// Walks the body: every entry known and whole; *frames gets the frames it
// holds. False with the offset of the first bad entry.
bool walk_body(const uint8_t* body, size_t size, uint64_t* frames, size_t* bad_at) {
  // The byte sizes of the groups, indexed by mask bit: keys 1, pad 8 (two f32), motion 8 (two
  // f32), spawn 1.
  static const size_t GROUP_BYTES[4] = {1, 8, 8, 1};
  uint64_t n = 0;
  size_t i = 0;
  while (i < size) {
    const uint8_t e = body[i];
    *bad_at = i;
    if (e < 0x80) {
      // A run byte e stands for e + 1 frames; 0x05 adds 6.
      n += (uint64_t)e + 1;
      i++;
    } else if (e < 0x90) {
      size_t need = 1;
      for (int g = 0; g < 4; g++)
        if (e >> g & 1) need += GROUP_BYTES[g];
      // i < size here, so size - i cannot wrap.
      if (need > size - i) return false;
      // The keys byte's two directions are 0..2.
      if ((e & 1) && ((body[i + 1] & 3) == 3 || (body[i + 1] >> 2 & 3) == 3)) return false;
      // The spawn group is written last, so its byte ends the entry.
      if ((e & 8) && body[i + need - 1] > 8) return false;
      // Directions and motions are finite and in reach of what devices give.
      size_t at = i + 1 + (e & 1);
      for (int g = 1; g <= 2; g++) {
        if (!(e >> g & 1)) continue;
        const float limit = g == 1 ? 2.0f : 1e6f;
        for (int k = 0; k < 2; k++, at += 4) {
          float f;
          std::memcpy(&f, body + at, 4);
          // Written as a range test so that NaN, which fails every comparison, is refused too.
          if (!(f >= -limit && f <= limit)) return false;
        }
      }
      n++;
      i += need;
    } else if (e >= 0xf0 && e <= 0xf2) {
      // Markers such as a sound wait, a quit or a pause count no frame.
      i++;
    } else {
      // Bytes 0x90..0xef and 0xf3..0xff are unknown entries.
      return false;
    }
  }
  *frames = n;
  return true;
}

// Bit i is set for flags[i]. game_rec_decode unpacks in the same order and refuses any set bits
// past count.
uint32_t bits(const bool* flags, int count) {
  uint32_t v = 0;
  for (int i = 0; i < count; i++)
    if (flags[i]) v |= 1u << i;
  return v;
}

}  // namespace

uint8_t* game_rec_encode(const GameRecording* rec, size_t* size) {
  const GameRecInfo& info = rec->info;
  // At most 63 bytes, which fits the u8 length and the decoder's limit.
  const size_t tag = SDL_strnlen(info.build, GAME_REC_TAG_BYTES - 1);
  // For example, a 5-byte tag, a 100-byte body and 2 checkpoints give 11 + 5 + 43 + 100 + 16 = 175
  // bytes.
  const size_t total = FIXED_HEAD + tag + FIXED_REST + rec->body_size + 8 * (size_t)rec->check_count;
  uint8_t* out = static_cast<uint8_t*>(SDL_malloc(total));
  if (!out) return nullptr;
  Writer w{out};
  w.bytes(MAGIC, sizeof MAGIC);
  w.u16(GAME_REC_VERSION);
  w.u8((uint32_t)tag);
  w.bytes(info.build, tag);
  w.u64(info.seed);
  w.u8((info.demonstration ? 1u : 0u) | (info.debug_keys ? 2u : 0u));
  w.u16((uint32_t)info.start_wave);
  w.u16(bits(info.cheat, CFG_CHEATS));
  w.u8(bits(info.enh, CFG_ENHANCEMENTS));
  w.u8((uint32_t)info.pack);
  w.u64(info.art_fingerprint);
  w.u32(info.frames);
  w.u64(info.final_hash);
  w.u32((uint32_t)rec->body_size);
  w.u32(rec->check_count);
  // An empty body writes nothing, so body is not read then.
  if (rec->body_size) w.bytes(rec->body, rec->body_size);
  for (uint32_t i = 0; i < rec->check_count; i++) w.u64(rec->checks[i]);
  *size = total;
  return out;
}

bool game_rec_decode(const uint8_t* data, size_t size, GameRecording* out, char* error,
                     size_t error_size) {
  *out = GameRecording{};
  if (size < sizeof MAGIC || std::memcmp(data, MAGIC, sizeof MAGIC) != 0)
    return fail(error, error_size, "not a Vorpane recording");
  Reader r{data + sizeof MAGIC, size - sizeof MAGIC};
  const uint32_t version = r.u16();
  // A file too short for the version would read 0, so the truncation is reported instead of a
  // version mismatch.
  if (!r.ok) return fail(error, error_size, "the recording is cut short");
  if (version != GAME_REC_VERSION) {
    plat_format(error, error_size, "a recording of format version %u; this build reads version %d",
                (unsigned)version, GAME_REC_VERSION);
    return false;
  }
  GameRecInfo info{};
  const uint32_t tag = r.u8();
  // Below 64, so with the zeroed info the tag stays terminated inside build.
  if (tag >= GAME_REC_TAG_BYTES) return fail(error, error_size, "the recording's build tag is too long");
  const uint8_t* tag_bytes = r.p;
  if (!r.take(tag)) return fail(error, error_size, "the recording is cut short");
  // take only checks the length, so the tag is skipped by hand.
  r.p += tag;
  std::memcpy(info.build, tag_bytes, tag);
  for (uint32_t i = 0; i < tag; i++)
    if (info.build[i] < 0x20 || info.build[i] > 0x7e) info.build[i] = '?';
  info.seed = r.u64();
  const uint32_t flags = r.u8();
  info.demonstration = flags & 1;
  info.debug_keys = flags & 2;
  info.start_wave = (int)r.u16();
  const uint32_t cheats = r.u16(), enhancements = r.u8();
  for (int i = 0; i < CFG_CHEATS; i++) info.cheat[i] = cheats >> i & 1;
  for (int i = 0; i < CFG_ENHANCEMENTS; i++) info.enh[i] = enhancements >> i & 1;
  info.pack = (int)r.u8();
  info.art_fingerprint = r.u64();
  info.frames = r.u32();
  info.final_hash = r.u64();
  const uint32_t body_size = r.u32();
  const uint32_t check_count = r.u32();
  // One check covers all the reads above, since a failed read leaves ok false and yields zeros.
  if (!r.ok) return fail(error, error_size, "the recording is cut short");
  if (flags > 3 || info.start_wave < 1 || info.start_wave > 30 || info.pack >= PACK_COUNT ||
      cheats >> CFG_CHEATS || enhancements >> CFG_ENHANCEMENTS)
    return fail(error, error_size, "the recording's settings are out of range");
  // Counts first, against the bytes there are, before anything is made.
  const uint64_t need = (uint64_t)body_size + 8 * (uint64_t)check_count;
  // The sum is done in 64 bits, so a huge check_count cannot wrap. The file must end exactly after
  // the checkpoints.
  if (need > r.left) return fail(error, error_size, "the recording is cut short");
  if (need < r.left) return fail(error, error_size, "the recording has bytes past its end");
  // Examples: 35 frames give 0 checkpoints, 36 give 1, 70 give 1 and 71 give 2.
  const uint32_t checks_expected = info.frames > 0 ? (info.frames - 1) / GAME_REC_CHECK_EVERY : 0;
  if (check_count != checks_expected)
    return fail(error, error_size, "the recording's checkpoints do not match its frames");
  uint64_t frames = 0;
  size_t bad_at = 0;
  // The counts were checked above, so the body lies wholly inside data.
  if (!walk_body(r.p, body_size, &frames, &bad_at)) {
    plat_format(error, error_size, "the recording has a broken entry at byte %u of its frames",
                (unsigned)bad_at);
    return false;
  }
  if (frames != info.frames) return fail(error, error_size, "the recording's frames do not add up");

  out->info = info;
  // At least one byte is allocated, so a null result means only that memory ran out.
  out->body = static_cast<uint8_t*>(SDL_malloc(body_size ? body_size : 1));
  out->checks = static_cast<uint64_t*>(SDL_malloc(check_count ? 8 * (size_t)check_count : 8));
  if (!out->body || !out->checks) {
    // Frees whichever allocation succeeded and clears out again.
    game_rec_free(out);
    return fail(error, error_size, "no memory for the recording");
  }
  std::memcpy(out->body, r.p, body_size);
  out->body_size = out->body_capacity = body_size;
  // The body was copied around the Reader, so it is stepped past by hand; the u64 reads after it
  // cannot fail.
  r.p += body_size;
  r.left -= body_size;
  for (uint32_t i = 0; i < check_count; i++) out->checks[i] = r.u64();
  out->check_count = out->check_capacity = check_count;
  return true;
}

bool game_rec_load(const char* path, GameRecording* out, char* error, size_t error_size) {
  *out = GameRecording{};
  // Read whole, but never more than a recording can hold: a named pipe or
  // a device given for one is refused without waiting on it.
  size_t size = 0;
  const char* why = PLAT_CANNOT_OPEN;
  // The extra 4096 bytes leave room for the header beyond the largest body.
  char* data = plat_read_file(path, GAME_REC_MAX_BYTES + 4096, &size, &why);
  if (!data) {
    if (why == PLAT_TOO_LONG) return fail(error, error_size, "the recording is too large to be one");
    // why is compared by pointer against the platform's reason constants.
    if (why == PLAT_CANNOT_OPEN)
      plat_format(error, error_size, "cannot open %s", path);
    else
      plat_format(error, error_size, "cannot read %s: %s", path, why);
    return false;
  }
  // data is freed whether or not decoding succeeds; on failure out holds nothing.
  const bool ok = game_rec_decode(reinterpret_cast<const uint8_t*>(data), size, out, error, error_size);
  SDL_free(data);
  return ok;
}

bool game_rec_save(const GameRecording* rec, const char* path) {
  size_t size = 0;
  // False if either encoding or replacing the file fails.
  uint8_t* bytes = game_rec_encode(rec, &size);
  if (!bytes) return false;
  const bool ok = cfg_replace_file(path, bytes, size);
  SDL_free(bytes);
  return ok;
}

void game_rec_free(GameRecording* rec) {
  SDL_free(rec->body);
  SDL_free(rec->checks);
  *rec = GameRecording{};
}
