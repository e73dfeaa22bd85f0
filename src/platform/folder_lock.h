// A lock on a folder that two running games may share (two games started on
// one artwork folder): held for the moment one of them reads a file of the
// folder, merges its own changes in and writes it back, so that the other
// never reads the file between the two and writes its own over it.
//
// The lock is the system's: it goes with the process, so a game that is
// killed while it holds it never leaves the folder locked. Waiting is
// bounded; a lock that cannot be had in time (or a folder on storage
// without locks) is reported as not held, and the caller goes on without
// it.
#pragma once
#include <cstdint>

struct PlatFolderLock {
  intptr_t handle;  // -1 when not held
};

PlatFolderLock plat_lock_folder(const char* folder, uint32_t wait_ms);
void plat_unlock_folder(PlatFolderLock* lock);
