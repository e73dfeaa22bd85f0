// The inflate decoder: one DEFLATE stream (RFC 1951), held whole in memory,
// into an output block whose size is known beforehand. Back-references read
// the output block itself; nothing is allocated while decoding. Every kind of
// damage ends the run through xtr_fail with its own message.
#pragma once
#include <cstdint>

// Decodes the whole stream into exactly out_size bytes, or fails.
void xtr_inflate(const uint8_t* in, uint64_t in_size, uint8_t* out, uint64_t out_size);

// The same decode with every Huffman code walked one bit at a time, the plain
// canonical way. It is the yardstick of xtr_inflate: for every input both give
// the same bytes or the same message (checked by the tests and the fuzzer).
void xtr_inflate_reference(const uint8_t* in, uint64_t in_size, uint8_t* out,
                           uint64_t out_size);
