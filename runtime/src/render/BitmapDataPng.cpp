// PNG input and output of BitmapData, by cairo.
#include <cairo.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "rt/display/BitmapData.h"

namespace rt {

namespace {

// Cursor over a caller's buffer; it does not own the bytes, which must outlive the decoding.
struct ByteReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

// Read callback for cairo: it delivers exactly the asked length or an error, so truncated data
// fails the decoding instead of leaving part of the buffer unset.
cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<ByteReader*>(closure);
  if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->bytes->data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// Any PNG cairo reads (RGB24, A8, ...) as premultiplied ARGB32 pixels.
Ref<BitmapData> fromSurface(cairo_surface_t* img) {
  // cairo reports failed decoding through a surface in error state, not a null pointer, and that
  // surface is still handed over to be destroyed. This function takes ownership of img on both
  // ways out.
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(img);
    return nullptr;
  }
  int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
  Ref<BitmapData> bd = make<BitmapData>(w, h, true, 0x00000000u);
  cairo_surface_t* dst = cairo_image_surface_create_for_data(bd->data(), CAIRO_FORMAT_ARGB32, w, h, bd->stride());
  cairo_t* cr = cairo_create(dst);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
  cairo_surface_destroy(dst);
  cairo_surface_destroy(img);
  // The pixels were written directly through data(), so touch() comes after the last write, as in
  // draw().
  bd->touch();
  return bd;
}

}  // namespace

// False for an empty bitmap as well as for a failed write. The const_cast only satisfies cairo's
// signature; encoding reads the pixels.
bool BitmapData::writePng(const std::string& path) const {
  if (width_ <= 0 || height_ <= 0) return false;
  cairo_surface_t* s = cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(pixels_.data()),
                                                           CAIRO_FORMAT_ARGB32, width_, height_, stride());
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// Reads the size without decoding. After the 8 signature bytes come a 4-byte length, "IHDR" at 12,
// the width at 16 and the height at 20, hence the minimum of 24 bytes. On false, w and h are left
// as they were.
bool BitmapData::pngSize(const std::vector<std::uint8_t>& b, std::uint32_t& w, std::uint32_t& h) {
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin()) || !std::equal(b.begin() + 12, b.begin() + 16, "IHDR"))
    return false;
  auto be32 = [&](std::size_t i) {
    // Big-endian: bytes 00 00 01 40 give 256 + 64 = 320.
    return std::uint32_t(b[i]) << 24 | std::uint32_t(b[i + 1]) << 16 | std::uint32_t(b[i + 2]) << 8 | b[i + 3];
  };
  w = be32(16);
  h = be32(20);
  return true;
}

Ref<BitmapData> BitmapData::fromPngFile(const std::string& path) {
  // A regular file only (a FIFO or device is never waited on), of a bounded size.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat st {};
  std::vector<std::uint8_t> bytes;
  // Checked on the open descriptor, not the path, so the file tested is the one read.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::uint64_t(st.st_size) <= MAX_PNG_FILE_BYTES;
  if (ok) {
    bytes.resize(std::size_t(st.st_size));
    std::size_t got = 0;
    while (ok && got < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      // A read of 0 means the file became shorter after fstat; that counts as failure, not as a
      // shorter picture.
      if (n <= 0) ok = false;
      else got += std::size_t(n);
    }
  }
  ::close(fd);
  if (!ok) return nullptr;
  return fromPngBytes(bytes);
}

Ref<BitmapData> BitmapData::fromPngBytes(const std::vector<std::uint8_t>& bytes) {
  // The decoder allocates the whole picture from the header alone: a few bytes
  // could ask for gigabytes.
  std::uint32_t w = 0, h = 0;
  // Compared as unsigned, so a side above the int range is refused too and does not turn negative.
  if (!pngSize(bytes, w, h) || w > std::uint32_t(MAX_PNG_SIDE) || h > std::uint32_t(MAX_PNG_SIDE)) return nullptr;
  ByteReader r{&bytes};
  return fromSurface(cairo_image_surface_create_from_png_stream(readBytes, &r));
}

}  // namespace rt
