// The zip reader: the end record search, the directory, the base prefix,
// reading entries with their checks, and the light test of the zip finder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "extract/run.h"
#include "extract/zip.h"
#include "test_support.h"
#include "wr_zip.h"
#include "xtr_test_util.h"

namespace {

const char NOT_A_ZIP[] = "'test.zip' is not a zip file I can read";
const char NO_FORKS[] =
    "This zip does not have the game's resource forks in it (a '.rsrc/Vorpane Titles' file). It "
    "should be the Vorpane 1.0.3 download for the Mac.";

WrBytes text_bytes(const std::string& s) { return WrBytes(s.begin(), s.end()); }

// Compressible bytes, so that zlib makes coded blocks of them.
WrBytes words(size_t n) {
  static const char* const word[] = {"shroom ", "centipede ", "flea ", "scorpion ", "gecko "};
  WrBytes b;
  for (size_t i = 0; b.size() < n; i++) {
    const char* w = word[(i * i + i / 3) % 5];
    while (*w && b.size() < n) b.push_back((uint8_t)*w++);
  }
  return b;
}

WrBytes pattern(size_t n, int seed) {
  WrBytes b(n);
  for (size_t i = 0; i < n; i++) b[i] = (uint8_t)((i * 7 + (size_t)seed) % 251 ^ (i >> 6));
  return b;
}

// A small download: the forks under prefix, one stored and one deflated.
std::vector<WrZipEntry> forks(const std::string& prefix) {
  return {
      {prefix + ".rsrc/Vorpane", pattern(3000, 1), 8},
      {prefix + ".rsrc/Vorpane Titles", pattern(500, 2), 0},
      {prefix + "Read Me", text_bytes("hello"), 0},
  };
}

ZipArchive archive_of(WrBytes& bytes) {
  ZipArchive zip{};
  zip.path = "test.zip";
  zip.data = bytes.data();
  zip.size = bytes.size();
  return zip;
}

// Opens the archive and answers the message ("" when it opened) and, when it
// did, the base prefix or its message.
std::string open_message(WrBytes bytes, std::string* prefix = nullptr) {
  ZipArchive zip = archive_of(bytes);
  return xtr_try([&] {
    xtr_zip_open(&zip);
    if (prefix) {
      char p[XTR_PREFIX_SIZE];
      xtr_zip_base_prefix(&zip, p);
      *prefix = p;
    }
  });
}

std::string read_message(WrBytes bytes, int index, WrBytes* out = nullptr) {
  ZipArchive zip = archive_of(bytes);
  return xtr_try([&] {
    xtr_zip_open(&zip);
    uint64_t size = 0;
    uint8_t* data = xtr_zip_read_entry(&zip, index, &size);
    EXPECT_EQ(data[size], 0);  // the spare byte
    if (out) out->assign(data, data + size);
  });
}

}  // namespace

TEST(XtrZip, LoadsOpensAndReadsEveryEntry) {
  vt::TempDir dir;
  std::string path = dir.file("Vorpane 1.0.3.zip");
  std::vector<WrZipEntry> entries = forks("Vorpane 1.0.3/");
  vt::write_file(path, wr_zip(entries));

  ZipArchive zip;
  ASSERT_TRUE(xtr_zip_load(path.c_str(), &zip));
  std::string message = xtr_try([&] {
    xtr_zip_open(&zip);
    ASSERT_EQ(zip.entry_count, 3);
    EXPECT_EQ(zip.entries[0].method, 8u);
    EXPECT_EQ(zip.entries[1].uncompressed_size, 500u);
    char prefix[XTR_PREFIX_SIZE];
    xtr_zip_base_prefix(&zip, prefix);
    EXPECT_STREQ(prefix, "Vorpane 1.0.3/");
    EXPECT_EQ(xtr_zip_find(&zip, prefix, ".rsrc/Vorpane Titles"), 1);
    EXPECT_EQ(xtr_zip_find(&zip, prefix, ".rsrc/Vorpane Sounds"), -1);
    EXPECT_EQ(xtr_zip_find(&zip, prefix, ".rsrc/vorpane"), -1);  // case counts
    for (int i = 0; i < 3; i++) {
      uint64_t size = 0;
      uint8_t* data = xtr_zip_read_entry(&zip, i, &size);
      EXPECT_EQ(WrBytes(data, data + size), entries[(size_t)i].data) << i;
      EXPECT_EQ(data[size], 0);
    }
  });
  EXPECT_EQ(message, "");
  xtr_zip_unload(&zip);
}

TEST(XtrZip, LoadRefusesMissingAndOversizedFiles) {
  vt::TempDir dir;
  ZipArchive zip;
  std::string missing = dir.file("none.zip");
  EXPECT_FALSE(xtr_zip_load(missing.c_str(), &zip));
  EXPECT_EQ(std::string(xtr_error_text()), "Cannot read '" + missing + "'.");

  // A sparse file one byte over the limit: refused before anything is read.
  std::string big = dir.file("big.zip");
  FILE* f = std::fopen(big.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(ftruncate(fileno(f), (off_t)XTR_ZIP_MAX_SIZE + 1), 0);
  std::fclose(f);
  EXPECT_FALSE(xtr_zip_load(big.c_str(), &zip));
  EXPECT_EQ(std::string(xtr_error_text()), "Cannot read '" + big + "'.");
  EXPECT_FALSE(xtr_zip_has_titles(big.c_str()));
}

#if !defined(_WIN32)
// A named pipe would hold the reader until someone wrote to it, a device may
// never end: only a regular file is read, and anything else is refused at
// once with its path and why; the zip finder's look says no. A link to a
// zip is read as the zip.
TEST(XtrZip, OnlyRegularFilesAreRead) {
  vt::TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("Vorpane 1.0.3.zip").c_str(), 0644), 0);
  vt::make_dirs(dir.file("folder.zip"));
  const std::string not_regular[] = {dir.file("Vorpane 1.0.3.zip"), dir.file("folder.zip"),
                                     "/dev/zero"};
  alarm(20);  // a read that waits on the pipe ends the test program
  for (const std::string& path : not_regular) {
    ZipArchive zip;
    EXPECT_FALSE(xtr_zip_load(path.c_str(), &zip)) << path;
    EXPECT_EQ(std::string(xtr_error_text()), "Cannot read '" + path + "': not a regular file.");
    EXPECT_EQ(zip.data, nullptr);
    EXPECT_FALSE(xtr_zip_has_titles(path.c_str())) << path;
  }
  alarm(0);

  vt::write_file(dir.file("real.zip"), wr_zip(forks("")));
  ASSERT_EQ(symlink(dir.file("real.zip").c_str(), dir.file("link.zip").c_str()), 0);
  ZipArchive zip;
  ASSERT_TRUE(xtr_zip_load(dir.file("link.zip").c_str(), &zip));
  xtr_zip_unload(&zip);
  EXPECT_TRUE(xtr_zip_has_titles(dir.file("link.zip").c_str()));
}
#endif

TEST(XtrZip, EndRecordIsSoughtWithinReach) {
  std::string comment(65535, 'c');
  WrBytes zip = wr_zip(forks(""), comment);
  EXPECT_EQ(open_message(zip), "");
  zip.push_back(0);  // the record now starts exactly 65,558 bytes from the end
  EXPECT_EQ(open_message(zip), "");
  zip.push_back(0);  // one more: out of reach
  EXPECT_EQ(open_message(zip), NOT_A_ZIP);
}

TEST(XtrZip, WhatIsNotAZip) {
  WrZipLayout at;
  WrBytes good = wr_zip(forks(""), "", &at);
  struct Case {
    const char* what;
    WrBytes bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"21 bytes", WrBytes(good.end() - 21, good.end())});
  cases.push_back({"no end record", pattern(5000, 3)});
  WrBytes b = good;
  wr_set_le16(&b, at.end_offset + WR_ZIP_END_ENTRIES, 0);
  cases.push_back({"zero entries", b});
  b = good;
  wr_set_le32(&b, at.end_offset + WR_ZIP_END_DIR_SIZE,
              (uint32_t)(good.size() - at.central_offset + 1));
  cases.push_back({"directory past the end", b});
  for (const Case& c : cases) EXPECT_EQ(open_message(c.bytes), NOT_A_ZIP) << c.what;
}

// Every record the end record announces must be there, whole, inside the
// directory; one flipped byte anywhere in a record's frame is a damaged zip,
// never a shorter one.
TEST(XtrZip, AMissingOrBrokenDirectoryRecordIsDamage) {
  WrZipLayout at;
  const WrBytes good = wr_zip(forks(""), "", &at);
  const std::string damaged = "the zip is damaged (bad directory record)";
  struct Case {
    const char* what;
    WrBytes bytes;
  };
  std::vector<Case> cases;
  WrBytes b = good;
  b[at.central_offsets[2]] ^= 0x5C;
  cases.push_back({"third record's signature", b});
  b = good;
  b[at.central_offsets[0]] = 'X';
  cases.push_back({"first record's signature", b});
  b = good;
  wr_set_le16(&b, at.end_offset + WR_ZIP_END_ENTRIES, (uint16_t)(at.central_offsets.size() + 1));
  cases.push_back({"one more announced than there are", b});
  b = good;
  wr_set_le16(&b, at.central_offsets.back() + 28, 0xFFFF);
  cases.push_back({"last name runs past the directory", b});
  b = good;
  wr_set_le32(&b, at.end_offset + WR_ZIP_END_DIR_OFFSET, (uint32_t)at.end_offset + 10);
  wr_set_le32(&b, at.end_offset + WR_ZIP_END_DIR_SIZE, 0);
  cases.push_back({"record header does not fit", b});
  for (const Case& c : cases) EXPECT_EQ(open_message(c.bytes), damaged) << c.what;

  // Fewer entries announced than present: only those are read.
  WrBytes zip = wr_zip(forks(""), "", &at);
  ZipArchive a;
  wr_set_le16(&zip, at.end_offset + WR_ZIP_END_ENTRIES, 1);
  a = archive_of(zip);
  EXPECT_EQ(xtr_try([&] {
              xtr_zip_open(&a);
              EXPECT_EQ(a.entry_count, 1);
            }),
            "");
}

TEST(XtrZip, BasePrefixRules) {
  struct Case {
    std::vector<std::string> names;
    const char* prefix;  // null: no forks
  };
  std::string long_folder(598, 'f');
  const Case cases[] = {
      {{"Vorpane/.rsrc/Vorpane Titles", ".rsrc/Vorpane Titles"}, ""},  // shortest wins
      {{".rsrc/Vorpane Titles", "Vorpane/.rsrc/Vorpane Titles"}, ""},
      {{"aa/.rsrc/Vorpane Titles", "bb/.rsrc/Vorpane Titles"}, "aa/"},  // equal: the earlier
      {{"x/y/.rsrc/Vorpane Titles", "z/.rsrc/Vorpane Titles"}, "z/"},
      {{"x.rsrc/Vorpane Titles"}, nullptr},  // no "/" before it
      {{".rsrc/Vorpane Titles.bak"}, nullptr},
      {{".rsrc/Vorpane Titles/.rsrc/Vorpane Titles"}, nullptr},  // first occurrence only
      {{".rsrc\\Vorpane Titles"}, ""},                            // backslashes read as "/"
      {{"Read Me"}, nullptr},
      {{long_folder + "/.rsrc/Vorpane Titles"}, long_folder.c_str()},
      {{long_folder + "x/.rsrc/Vorpane Titles"}, nullptr},  // a prefix of 600 bytes
  };
  for (const Case& c : cases) {
    std::vector<WrZipEntry> entries;
    for (const std::string& n : c.names) entries.push_back({n, text_bytes("x"), 0});
    std::string prefix;
    std::string message = open_message(wr_zip(entries), &prefix);
    if (c.prefix) {
      EXPECT_EQ(message, "") << c.names[0];
      EXPECT_EQ(prefix, std::string(c.prefix) + (c.prefix == long_folder.c_str() ? "/" : ""))
          << c.names[0];
    } else {
      EXPECT_EQ(message, NO_FORKS) << c.names[0];
    }
  }
}

TEST(XtrZip, BackslashNamesAreFoundByTheReaderOnly) {
  WrBytes zip = wr_zip({{"Vorpane\\.rsrc\\Vorpane Titles", text_bytes("t"), 0}});
  ZipArchive a = archive_of(zip);
  EXPECT_EQ(xtr_try([&] {
              xtr_zip_open(&a);
              EXPECT_STREQ(a.entries[0].name, "Vorpane/.rsrc/Vorpane Titles");
              EXPECT_EQ(xtr_zip_find(&a, "Vorpane/", ".rsrc/Vorpane Titles"), 0);
            }),
            "");
  vt::TempDir dir;
  vt::write_file(dir.file("a.zip"), zip);
  EXPECT_FALSE(xtr_zip_has_titles(dir.file("a.zip").c_str()));
}

TEST(XtrZip, ReadEntryDamage) {
  WrZipLayout at;
  const std::vector<WrZipEntry> entries = {
      {".rsrc/Vorpane Titles", words(2000), 8},
      {".rsrc/Vorpane", pattern(300, 6), 0},
  };
  const WrBytes good = wr_zip(entries, "", &at);
  size_t dir0 = at.central_offsets[0], dir1 = at.central_offsets[1];
  struct Case {
    const char* what;
    int entry;
    size_t field;  // absolute offset of the patched field
    int width;     // 1, 2 or 4 bytes
    uint32_t value;
    std::string message;
  };
  const Case cases[] = {
      {"local header past the end", 0, dir0 + WR_ZIP_CENTRAL_LOCAL_OFFSET, 4,
       (uint32_t)good.size() - 29, "the zip is damaged (bad entry)"},
      {"local signature", 1, at.local_offsets[1] + 2, 1, 9, "the zip is damaged (bad entry)"},
      {"local name runs long", 1, at.local_offsets[1] + WR_ZIP_LOCAL_NAME_LENGTH, 2, 0xFFFF,
       "the zip is damaged (entry runs past the end)"},
      {"local extra runs long", 0, at.local_offsets[0] + WR_ZIP_LOCAL_EXTRA_LENGTH, 2, 60000,
       "the zip is damaged (entry runs past the end)"},
      {"compressed size", 0, dir0 + WR_ZIP_CENTRAL_COMPRESSED, 4, 0x7FFFFFFF,
       "the zip is damaged (entry runs past the end)"},
      // The stored size is checked before the CRC, which is also wrong here.
      {"stored size", 1, dir1 + WR_ZIP_CENTRAL_UNCOMPRESSED, 4, 299,
       "the zip is damaged (stored size)"},
      {"crc of a deflated entry", 0, dir0 + WR_ZIP_CENTRAL_CRC, 1, 0x5A,
       "the zip is damaged (checksum of '.rsrc/Vorpane Titles')"},
      {"crc of a stored entry", 1, dir1 + WR_ZIP_CENTRAL_CRC + 3, 1, 0x5A,
       "the zip is damaged (checksum of '.rsrc/Vorpane')"},
      {"method", 1, dir1 + WR_ZIP_CENTRAL_METHOD, 2, 12,
       "the zip uses a compression method (12) this game cannot read"},
      {"deflated stream cut short", 0, dir0 + WR_ZIP_CENTRAL_COMPRESSED, 4, 10,
       "the zip is damaged (data ends early)"},
      {"deflated size too small", 0, dir0 + WR_ZIP_CENTRAL_UNCOMPRESSED, 4, 1999,
       "the zip is damaged (too much data)"},
      {"deflated size too large", 0, dir0 + WR_ZIP_CENTRAL_UNCOMPRESSED, 4, 2001,
       "the zip is damaged (wrong size)"},
  };
  for (const Case& c : cases) {
    WrBytes b = good;
    if (c.width == 1) b[c.field] = (uint8_t)c.value;
    if (c.width == 2) wr_set_le16(&b, c.field, c.value);
    if (c.width == 4) wr_set_le32(&b, c.field, c.value);
    EXPECT_EQ(read_message(b, c.entry), c.message) << c.what;
  }
  WrBytes out;
  EXPECT_EQ(read_message(good, 0, &out), "");
  EXPECT_EQ(out, entries[0].data);
}

// An entry whose general-purpose flag says it is encrypted is refused as
// such, naming it, whatever its method: the bytes a cipher leaves would
// otherwise pass for a damaged stream, or for a stored entry whose sizes
// differ (by the cipher's 12-byte header). Other flags change nothing.
TEST(XtrZip, EncryptedEntriesSaySo) {
  const WrBytes plain = words(3000);
  WrBytes scrambled = pattern(plain.size() + 12, 11);
  const WrBytes deflated = wr_deflate(plain, 6);
  WrBytes scrambled_stream = pattern(deflated.size() + 12, 12);
  const WrBytes zip = wr_zip({
      {".rsrc/Vorpane Titles", {}, 0, 6, 1, &scrambled, (uint32_t)plain.size(), wr_crc32(plain)},
      {".rsrc/Vorpane", {}, 8, 6, 1, &scrambled_stream, (uint32_t)plain.size(), wr_crc32(plain)},
      {".rsrc/Vorpane Sounds", plain, 8, 6, 0x0808},  // a data descriptor, UTF-8 names
  });
  const char* const tail = "' in the zip is encrypted (it needs a password) - is it the Vorpane 1.0.3 download?";
  EXPECT_EQ(read_message(zip, 0), std::string("'.rsrc/Vorpane Titles") + tail);
  EXPECT_EQ(read_message(zip, 1), std::string("'.rsrc/Vorpane") + tail);
  WrBytes out;
  EXPECT_EQ(read_message(zip, 2, &out), "");
  EXPECT_EQ(out, plain);
}

// An entry that says it is larger than XTR_ENTRY_MAX is refused, naming
// it, before its block is had or its stream is looked at; one of just that
// size goes on to the next check (here: more than its stream can hold).
TEST(XtrZip, EntriesOverTheCapAreRefusedBeforeTheirBlock) {
  const WrBytes zeros(1 << 20, 0);
  WrZipLayout at;
  const WrBytes good = wr_zip({{".rsrc/Vorpane Titles", zeros, 8, 9}}, "", &at);
  WrBytes out;
  EXPECT_EQ(read_message(good, 0, &out), "");
  EXPECT_EQ(out, zeros);

  const size_t size_field = at.central_offsets[0] + WR_ZIP_CENTRAL_UNCOMPRESSED;
  const struct {
    uint32_t claimed;
    std::string message;
  } cases[] = {
      {(uint32_t)XTR_ENTRY_MAX, "the zip is damaged (entry size)"},
      {(uint32_t)XTR_ENTRY_MAX + 1, "'.rsrc/Vorpane Titles' in the zip is too large (67108865 bytes, "
                                    "over 64 MiB) - is it the Vorpane 1.0.3 download?"},
      {0xFFFFFFFFu, "'.rsrc/Vorpane Titles' in the zip is too large (4294967295 bytes, over 64 "
                    "MiB) - is it the Vorpane 1.0.3 download?"},
  };
  for (const auto& c : cases) {
    WrBytes b = good;
    wr_set_le32(&b, size_field, c.claimed);
    EXPECT_EQ(read_message(b, 0), c.message) << c.claimed;
  }
}

TEST(XtrZip, EmptyEntryReadsAsOneZeroByte) {
  WrBytes zip = wr_zip({{".rsrc/Vorpane Titles", {}, 0}, {"e", {}, 8}});
  WrBytes out{1};
  EXPECT_EQ(read_message(zip, 0, &out), "");
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(read_message(zip, 1, &out), "");
  EXPECT_TRUE(out.empty());
}

TEST(XtrZip, Crc32) {
  const char* text = "123456789";
  EXPECT_EQ(xtr_crc32((const uint8_t*)text, 9), 0xCBF43926u);
  EXPECT_EQ(xtr_crc32(nullptr, 0), 0u);
  WrBytes b = pattern(100000, 9);
  EXPECT_EQ(xtr_crc32(b.data(), b.size()), wr_crc32(b));
}

TEST(XtrZip, HasTitles) {
  vt::TempDir dir;
  auto answer = [&](const WrBytes& bytes) {
    vt::write_file(dir.file("t.zip"), bytes);
    return xtr_zip_has_titles(dir.file("t.zip").c_str());
  };
  EXPECT_TRUE(answer(wr_zip(forks("Vorpane 1.0.3/"))));
  EXPECT_TRUE(answer(wr_zip(forks(""), std::string(65535, 'c'))));
  EXPECT_FALSE(answer(wr_zip({{"Read Me", text_bytes("x"), 0}})));
  EXPECT_FALSE(answer(wr_zip({{"Titles", text_bytes("x"), 0}})));
  EXPECT_FALSE(answer(pattern(5000, 4)));
  EXPECT_FALSE(answer(WrBytes(21, 0)));
  EXPECT_FALSE(xtr_zip_has_titles(dir.file("missing.zip").c_str()));
  EXPECT_FALSE(xtr_zip_has_titles(dir.path.c_str()));  // a folder

  // A longer name that ends the same way counts (unlike the reader's rule).
  EXPECT_TRUE(answer(wr_zip({{"x.rsrc/Vorpane Titles", text_bytes("x"), 0}})));

  WrZipLayout at;
  WrBytes good = wr_zip(forks("v/"), "", &at);
  WrBytes b = good;
  wr_set_le32(&b, at.end_offset + WR_ZIP_END_DIR_SIZE, 0);
  EXPECT_FALSE(answer(b));
  b = good;
  wr_set_le32(&b, at.end_offset + WR_ZIP_END_DIR_SIZE, 0x1000001);
  EXPECT_FALSE(answer(b));
  b = good;
  wr_set_le32(&b, at.end_offset + WR_ZIP_END_DIR_OFFSET, (uint32_t)good.size());
  EXPECT_FALSE(answer(b));
  b = good;
  b[at.central_offsets[1]] = 'X';  // the walk stops before the titles
  EXPECT_FALSE(answer(b));
  b = good;
  wr_set_le16(&b, at.central_offsets[1] + 28, 0xFFFF);  // its name runs past the directory
  EXPECT_FALSE(answer(b));

  // Only the signature nearest the end counts: a stray one in the comment,
  // pointing at nothing, hides the real record.
  WrBytes fake(22, 0);
  wr_set_le32(&fake, 0, 0x06054B50);
  EXPECT_FALSE(answer(wr_zip(forks(""), std::string(fake.begin(), fake.end()))));

  // A directory of 45 bytes or fewer is not looked at.
  WrBytes one = wr_zip({{".rsrc/Vorpane Titles", text_bytes("x"), 0}}, "", &at);
  EXPECT_TRUE(answer(one));
  wr_set_le32(&one, at.end_offset + WR_ZIP_END_DIR_SIZE, 45);
  EXPECT_FALSE(answer(one));
}
