/*
 * Builds zip archives in memory. wr_zip walks the entries once, appending each local header and
 * body to the archive while building the central directory in a separate buffer. That buffer goes
 * after the last entry, then the end record that points at it. Each body is a prepared buffer,
 * zlib's raw deflate of the data, or the data itself. Offsets are gathered into a layout and
 * copied out on request, and zlib failures abort.
 */
#include "wr_zip.h"

#include <zlib.h>

#include <cstdlib>

namespace {

// DOS packing: years since 1980 from bit 9, month in bits 5 to 8, day in bits 0 to 4. With the
// time at 0, archives of the same entries come out byte for byte alike.
const uint16_t WR_ZIP_DATE = (0 << 9) | (1 << 5) | 1;  // 1980-01-01

}  // namespace

WrBytes wr_deflate(const WrBytes& data, int level, int strategy, int mem_level) {
  z_stream z{};
  // Negative window bits: a raw stream, as zip entries hold it.
  if (deflateInit2(&z, level, Z_DEFLATED, -15, mem_level, strategy) != Z_OK) std::abort();
  // deflateBound is the worst case for this stream's settings, so one Z_FINISH call must finish;
  // anything short aborts.
  WrBytes out(deflateBound(&z, (uLong)data.size()) + 16);
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = (uInt)data.size();
  z.next_out = out.data();
  z.avail_out = (uInt)out.size();
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  // Drops the unused tail of the worst-case buffer.
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

uint32_t wr_crc32(const WrBytes& data) {
  // crc32 with a null buffer returns the starting value.
  return (uint32_t)crc32(crc32(0, nullptr, 0), data.data(), (uInt)data.size());
}

WrBytes wr_zip(const std::vector<WrZipEntry>& entries, const std::string& comment,
               WrZipLayout* layout) {
  WrBytes zip, dir;
  WrZipLayout where;
  for (const WrZipEntry& e : entries) {
    // A given body wins; otherwise method 8 deflates at the entry's level and every other method
    // stores the data unchanged.
    const WrBytes body = e.body ? *e.body : e.method == 8 ? wr_deflate(e.data, e.level) : e.data;
    // CRC and size describe the uncompressed content, while both headers take body.size() as the
    // compressed size.
    const uint32_t crc = e.body ? e.body_crc : wr_crc32(e.data);
    const uint32_t size = e.body ? e.body_size : (uint32_t)e.data.size();
    size_t local = zip.size();
    where.local_offsets.push_back(local);
    wr_le32(&zip, 0x04034B50);
    wr_le16(&zip, 20);  // version needed
    wr_le16(&zip, e.flags);
    wr_le16(&zip, (uint32_t)e.method);
    wr_le16(&zip, 0);  // time
    wr_le16(&zip, WR_ZIP_DATE);
    wr_le32(&zip, crc);
    wr_le32(&zip, (uint32_t)body.size());
    wr_le32(&zip, size);
    wr_le16(&zip, (uint32_t)e.name.size());
    wr_le16(&zip, 0);  // extra
    wr_append(&zip, e.name);
    wr_append(&zip, body);

    where.central_offsets.push_back(dir.size());  // made absolute below
    wr_le32(&dir, 0x02014B50);
    wr_le16(&dir, 20);  // made by
    wr_le16(&dir, 20);  // needed
    wr_le16(&dir, e.flags);
    wr_le16(&dir, (uint32_t)e.method);
    wr_le16(&dir, 0);
    wr_le16(&dir, WR_ZIP_DATE);
    wr_le32(&dir, crc);
    wr_le32(&dir, (uint32_t)body.size());
    wr_le32(&dir, size);
    wr_le16(&dir, (uint32_t)e.name.size());
    wr_le16(&dir, 0);  // extra
    wr_le16(&dir, 0);  // comment
    wr_le16(&dir, 0);  // disk
    wr_le16(&dir, 0);  // internal attributes
    wr_le32(&dir, 0);  // external attributes
    wr_le32(&dir, (uint32_t)local);
    wr_append(&dir, e.name);
  }
  where.central_offset = zip.size();
  where.central_size = dir.size();
  // Directory offsets were counted from the start of dir; adding where it lands in the archive
  // makes them absolute.
  for (size_t& at : where.central_offsets) at += where.central_offset;
  wr_append(&zip, dir);
  where.end_offset = zip.size();
  wr_le32(&zip, 0x06054B50);
  wr_le16(&zip, 0);
  wr_le16(&zip, 0);
  wr_le16(&zip, (uint32_t)entries.size());
  wr_le16(&zip, (uint32_t)entries.size());
  wr_le32(&zip, (uint32_t)where.central_size);
  wr_le32(&zip, (uint32_t)where.central_offset);
  wr_le16(&zip, (uint32_t)comment.size());
  wr_append(&zip, comment);
  // The layout is copied only when the caller asks for it.
  if (layout) *layout = where;
  return zip;
}
