// Writing a file whole, never through whatever stands at its name.
//
// The bytes go to a new file of this process's own in the same folder, made
// with an exclusive create (a link, a pipe or another process's file at that
// name is never opened), and the new file is then renamed over the name. A
// rename replaces what stands there (an old file, a link, a pipe) without
// following it, and a reader sees the old file or the new one, never part of
// one. Folders copied with cp -r, tar or rsync can carry links: a link
// thanks.txt -> elsewhere is replaced by the new thanks.txt, and the file
// it pointed at keeps its bytes.
#pragma once
#include <cstddef>

enum PlatReplaceResult {
  PLAT_REPLACED,           // path now holds the bytes
  PLAT_REPLACE_NO_FILE,    // no new file could be made beside path
  PLAT_REPLACE_SHORT,      // the bytes did not all reach the new file (a full disk)
  PLAT_REPLACE_NO_RENAME,  // the new file could not take the name (a folder stands there)
};

// Writes size bytes as the whole of the file at path. With durable, the
// bytes are on the disk before the rename, so that a crash leaves the old
// file or the new one, never an empty one. On any failure the file at path
// is as it was, the new file is gone, and *why (when given) holds the
// system's reason in words.
PlatReplaceResult plat_replace_file(const char* path, const void* data, size_t size, bool durable,
                                    const char** why = nullptr);

// Makes the folder at path for files of the program's own (with
// SDL_CreateDirectory, which makes missing folders above it too). A link
// standing at path, to a folder or anywhere else, is removed first and a
// real folder made in its place, so that what is written into it stays
// inside; what the link pointed at is left alone. Only path itself is
// looked at: a caller that owns several levels makes them one by one, from
// the top down. True when a folder (not a link) stands at path afterwards.
bool plat_make_own_folder(const char* path);
