// Parsing fonts drawn as text (see the format notes in glyph_drawings.h).
#include "extract/glyph_drawings.h"

#include <cstring>

#include "platform/text.h"

namespace {

// The parser's position. Every time p moves past a line, line must be incremented, so that fail
// reports the line it stopped on.
struct Reader {
  XtrGlyphSet* set;
  const char* p;  // start of the next line
  int line;       // number of the line at p
};

// next points just past the newline, or at the NUL on the last line. length excludes trailing
// carriage returns.
struct Line {
  const char* start;
  int length;      // without the line end
  const char* next;
};

// Does not move the reader. Carriage returns are stripped after next is set, so "##\r\n" gives
// length 2, with next four bytes on.
Line peek_line(const char* p) {
  Line l{p, 0, p};
  while (p[l.length] && p[l.length] != '\n') l.length++;
  l.next = p + l.length + (p[l.length] == '\n' ? 1 : 0);
  while (l.length > 0 && l.start[l.length - 1] == '\r') l.length--;
  return l;
}

// An empty line is not a row, so a blank line ends a drawing.
bool is_row(const Line& l) {
  if (l.length == 0) return false;
  for (int i = 0; i < l.length; i++)
    if (l.start[i] != '#' && l.start[i] != '.') return false;
  return true;
}

// Always returns false, so callers can write return fail(...). The line recorded is whatever
// r->line holds at that moment.
bool fail(Reader* r, const char* why) {
  r->set->error_line = r->line;
  plat_copy(r->set->error, sizeof r->set->error, why);
  return false;
}

// Reads the rows that follow a header into d; want is the required count
// (0: any number, at least one).
bool read_rows(Reader* r, XtrDrawing* d, int want) {
  Line first = peek_line(r->p);
  if (!is_row(first)) return fail(r, "a drawing needs rows of '#' and '.'");
  d->rows = first.start;
  d->width = first.length;
  // stride includes the line end, so later rows must share both the width and the line ending of
  // the first row.
  d->stride = (int)(first.next - first.start);
  d->height = 0;
  while (*r->p) {
    Line l = peek_line(r->p);
    if (!is_row(l)) break;
    // The position check catches rows of equal width but a different line end. For example, with
    // width 3 and stride 4, the third row must start 8 bytes after rows.
    if (l.length != d->width || (int)(l.start - d->rows) != d->height * d->stride)
      return fail(r, "the rows of a drawing differ in length");
    d->height++;
    r->p = l.next;
    r->line++;
  }
  if (want && d->height != want) {
    // The caller counted the header line, and each row added one more. Subtracting height + 1
    // points back at the header.
    r->line -= d->height + 1;  // name the glyph's header
    return fail(r, "a glyph needs as many rows as the font is high");
  }
  return true;
}

// Skips blanks; then true when the text at *s starts with word.
bool take(const char** s, const char* end, const char* word) {
  while (*s < end && **s == ' ') (*s)++;
  const size_t n = std::strlen(word);
  if ((size_t)(end - *s) < n || std::memcmp(*s, word, n) != 0) return false;
  *s += n;
  return true;
}

bool take_int(const char** s, const char* end, int* out) {
  const char* q = *s;
  bool negative = false;
  if (q < end && (*q == '-' || *q == '+')) negative = *q++ == '-';
  if (q >= end || *q < '0' || *q > '9') return false;
  // Digits stop accumulating once v reaches 100000, so v cannot overflow. Any digits after that
  // are left unread.
  int v = 0;
  while (q < end && *q >= '0' && *q <= '9' && v < 100000) v = v * 10 + (*q++ - '0');
  *out = negative ? -v : v;
  *s = q;
  return true;
}

// A character: "[C]"-style single printable character, or 0xNN.
bool take_code(const char** s, const char* end, int* code) {
  while (*s < end && **s == ' ') (*s)++;
  const char* q = *s;
  // Once there is room for 0x and two characters, a bad hex digit fails at once. A good pair
  // followed by other text falls through and reads '0' as a literal character.
  if (end - q >= 4 && q[0] == '0' && q[1] == 'x') {
    int v = 0;
    for (int i = 2; i < 4; i++) {
      const char c = q[i];
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (d < 0) return false;
      v = v * 16 + d;
    }
    if (q + 4 == end || q[4] == ' ' || q[4] == ']') {
      *code = v;
      *s = q + 4;
      return true;
    }
  }
  // Only codes 33..126 are accepted here, so a blank or any other byte needs the hex form.
  // Together with the two-digit hex form, this keeps every code within 0..255.
  if (q < end && *q > ' ' && *q < 127) {
    *code = (unsigned char)*q;
    *s = q + 1;
    return true;
  }
  return false;
}

// Names match by exact length, so "ac" does not match "acute".
int find_mark(const XtrGlyphSet* set, const char* name, size_t n) {
  for (int i = 0; i < set->marks; i++)
    if (std::strlen(set->mark_name[i]) == n && std::memcmp(set->mark_name[i], name, n) == 0) return i;
  return -1;
}

// Anything outside the drawing counts as background. That lets callers test a mark at any
// coordinates.
bool drawing_ink(const XtrDrawing& d, int col, int row) {
  if (col < 0 || row < 0 || col >= d.width || row >= d.height) return false;
  return d.rows[row * d.stride + col] == '#';
}

// Ink in the glyph's cell coordinates (the mark may reach outside the cell).
bool cell_ink(const XtrGlyphSet* set, const XtrGlyphArt& g, int col, int row) {
  if (drawing_ink(g.drawing, col, row)) return true;
  // Subtracting the mark's position turns cell coordinates into the mark's own coordinates.
  return g.mark >= 0 && drawing_ink(set->mark[g.mark], col - g.mark_x, row - g.mark_y);
}

// The inked rows and columns of a drawing: false when it has no ink.
bool ink_box(const XtrDrawing& d, int* left, int* right, int* top, int* bottom) {
  *left = d.width, *right = -1, *top = d.height, *bottom = -1;
  // The box starts empty (left = width, right = -1). A drawing with no ink therefore leaves right
  // at -1 and returns false.
  for (int row = 0; row < d.height; row++)
    for (int col = 0; col < d.width; col++)
      if (drawing_ink(d, col, row)) {
        if (col < *left) *left = col;
        if (col > *right) *right = col;
        if (row < *top) *top = row;
        if (row > *bottom) *bottom = row;
      }
  return *right >= 0;
}

// Fills in the inked columns, the x offset and the advance.
void finish_glyph(XtrGlyphSet* set, XtrGlyphArt* g, bool has_adv, int adv, int off) {
  int lo = g->drawing.width, hi = -1;
  // A mark can reach left of column 0 or past the cell, so the scanned columns are widened to
  // cover it.
  if (g->mark >= 0) {
    const XtrDrawing& m = set->mark[g->mark];
    if (g->mark_x < lo) lo = g->mark_x;
    if (g->mark_x + m.width - 1 > hi) hi = g->mark_x + m.width - 1;
  }
  int left = 1 << 30, right = -(1 << 30);
  for (int col = (lo < 0 ? lo : 0); col <= (hi > g->drawing.width ? hi : g->drawing.width); col++)
    for (int row = 0; row < set->height; row++)
      if (cell_ink(set, *g, col, row)) {
        if (col < left) left = col;
        if (col > right) right = col;
      }
  // For example, ink in columns 2..4 with off=0 gives ink_left 2, width 3 and x_offset 2.
  g->ink_left = right >= left ? left : 0;
  g->width = right >= left ? right - left + 1 : 0;
  g->x_offset = g->ink_left + off;
  // The default advance uses the whole cell width, so blank side columns still count toward the
  // advance.
  g->advance = has_adv ? adv : g->drawing.width + set->spacing;
  g->present = true;
}

// Reads "adv=N off=N dx=N dy=N" up to the end of the header.
bool read_options(Reader* r, const char* s, const char* end, bool* has_adv, int* adv, int* off,
                  int* dx, int* dy) {
  while (true) {
    while (s < end && *s == ' ') s++;
    if (s >= end) return true;
    int* target = take(&s, end, "adv=") ? (*has_adv = true, adv)
                : take(&s, end, "off=") ? off
                : take(&s, end, "dx=")  ? dx
                : take(&s, end, "dy=")  ? dy : nullptr;
    // A repeated option overwrites the earlier value. A missing number after a known option fails
    // with the same message as an unknown option.
    if (!target || !take_int(&s, end, target)) return fail(r, "unknown option in a header");
  }
}

bool read_mark(Reader* r, const Line& l) {
  XtrGlyphSet* set = r->set;
  const char* s = l.start + 1;
  const char* end = l.start + l.length;
  const char* close = s;
  while (close < end && *close != '}') close++;
  const size_t n = (size_t)(close - s);
  // The name is the text up to the first '}', 1..15 bytes long, so it fits in XTR_MARK_NAME with
  // its NUL.
  if (close >= end || n == 0 || n >= XTR_MARK_NAME) return fail(r, "a mark needs a short name");
  if (set->marks >= XTR_MAX_MARKS) return fail(r, "too many marks");
  if (find_mark(set, s, n) >= 0) return fail(r, "a mark of that name exists");
  const int m = set->marks;
  std::memcpy(set->mark_name[m], s, n);
  set->mark_name[m][n] = '\0';
  s = close + 1;
  if (take(&s, end, "above")) set->mark_below[m] = false;
  else if (take(&s, end, "below")) set->mark_below[m] = true;
  else return fail(r, "a mark goes above or below");
  r->p = l.next;
  r->line++;
  if (!read_rows(r, &set->mark[m], 0)) return false;
  // marks is counted only after the rows are read, so a mark that fails to read is not counted.
  set->marks++;
  return true;
}

bool read_glyph(Reader* r, const Line& l) {
  XtrGlyphSet* set = r->set;
  const char* s = l.start + 1;
  const char* end = l.start + l.length;
  int code = 0;
  if (!take_code(&s, end, &code) || !take(&s, end, "]")) return fail(r, "a glyph header is [C] or [0xNN]");
  if (set->glyph[code].present) return fail(r, "that character is drawn twice");
  XtrGlyphArt g;
  bool has_adv = false;
  int adv = 0, off = 0, dx = 0, dy = 0;
  if (take(&s, end, "=")) {
    int base = 0;
    // The base must be a plain glyph, so marks never stack on a glyph that already has one.
    if (!take_code(&s, end, &base) || !set->glyph[base].present || set->glyph[base].mark >= 0)
      return fail(r, "a made glyph needs a plain glyph drawn before it");
    while (s < end && *s == ' ') s++;
    const char* name = s;
    while (s < end && *s != ' ') s++;
    // The name runs up to the next blank. An empty name matches no mark, because every stored name
    // has at least one byte.
    const int m = find_mark(set, name, (size_t)(s - name));
    if (m < 0) return fail(r, "no mark of that name");
    // The letter's own advance and shift hold unless the header changes them.
    const XtrGlyphArt& b = set->glyph[base];
    has_adv = true;
    adv = b.advance;
    // finish_glyph added ink_left into x_offset, so it is removed here; finish_glyph adds the made
    // glyph's own ink_left back.
    off = b.x_offset - b.ink_left;
    if (!read_options(r, s, end, &has_adv, &adv, &off, &dx, &dy)) return false;
    const XtrDrawing& mk = set->mark[m];
    int left, right, top, bottom, ml, mr, mt, mb;
    if (!ink_box(b.drawing, &left, &right, &top, &bottom) || !ink_box(mk, &ml, &mr, &mt, &mb))
      return fail(r, "a made glyph needs ink in its letter and its mark");
    g.drawing = b.drawing;
    g.mark = m;
    // Centre the mark's ink over the letter's ink, leaning left on odd room.
    g.mark_x = left + ((right - left) - (mr - ml)) / 2 - ml + dx;
    if (set->mark_below[m]) {
      g.mark_y = bottom + 1 - mt;
      if (g.mark_y + mb >= set->height) g.mark_y = set->height - 1 - mb;
    } else {
      // The mark's bottom ink lands at top - 2, leaving row top - 1 blank. For example, top 3 and
      // mb 1 give mark_y 0.
      g.mark_y = top - 1 - (mb + 1);
      if (g.mark_y + mt < 0) g.mark_y = -mt;
    }
    // dy is applied after the clamping, so it can push the mark out of the rows again.
    g.mark_y += dy;
    // A made glyph has no rows, so only its header line is consumed.
    r->p = l.next;
    r->line++;
  } else {
    if (!read_options(r, s, end, &has_adv, &adv, &off, &dx, &dy)) return false;
    r->p = l.next;
    r->line++;
    if (!read_rows(r, &g.drawing, set->height)) return false;
  }
  set->glyph[code] = g;
  finish_glyph(set, &set->glyph[code], has_adv, adv, off);
  set->count++;
  return true;
}

}  // namespace

bool xtr_glyph_set_parse(XtrGlyphSet* set, const char* text, int height, int spacing) {
  *set = XtrGlyphSet{};
  set->height = height;
  set->spacing = spacing;
  // Null text is read as empty. Lines are counted from 1.
  Reader r{set, text ? text : "", 1};
  if (height <= 0) return fail(&r, "the font needs a height");
  while (*r.p) {
    Line l = peek_line(r.p);
    // A line holding only carriage returns has length 0 after stripping, so it is skipped like a
    // blank line.
    if (l.length == 0 || l.start[0] == ';') {
      r.p = l.next;
      r.line++;
      continue;
    }
    // Each branch either moves r.p forward or fails, so the loop always ends.
    const bool ok = l.start[0] == '[' ? read_glyph(&r, l)
                  : l.start[0] == '{' ? read_mark(&r, l)
                  : fail(&r, is_row(l) ? "rows without a header" : "not a header, a row or a comment");
    if (!ok) return false;
  }
  return true;
}

bool xtr_glyph_ink(const XtrGlyphSet* set, int code, int x, int y) {
  if (code < 0 || code > 255) return false;
  const XtrGlyphArt& g = set->glyph[code];
  if (!g.present || x < 0 || x >= g.width || y < 0 || y >= set->height) return false;
  // x counts from the first inked column, so ink_left converts it to a cell column. This lets a
  // mark left of column 0 be reached.
  return cell_ink(set, g, g.ink_left + x, y);
}
