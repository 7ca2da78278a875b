// PNG input and output of BitmapData, by cairo.
#include <cairo.h>

#include <cstring>

#include "rt/display/BitmapData.h"

namespace rt {

namespace {

struct ByteReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<ByteReader*>(closure);
  if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->bytes->data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// Any PNG cairo reads (RGB24, A8, ...) as premultiplied ARGB32 pixels.
Ref<BitmapData> fromSurface(cairo_surface_t* img) {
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
  bd->touch();
  return bd;
}

}  // namespace

bool BitmapData::writePng(const std::string& path) const {
  if (width_ <= 0 || height_ <= 0) return false;
  cairo_surface_t* s = cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(pixels_.data()),
                                                           CAIRO_FORMAT_ARGB32, width_, height_, stride());
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

Ref<BitmapData> BitmapData::fromPngFile(const std::string& path) {
  return fromSurface(cairo_image_surface_create_from_png(path.c_str()));
}

Ref<BitmapData> BitmapData::fromPngBytes(const std::vector<std::uint8_t>& bytes) {
  ByteReader r{&bytes};
  return fromSurface(cairo_image_surface_create_from_png_stream(readBytes, &r));
}

}  // namespace rt
