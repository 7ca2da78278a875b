#include "FontSetup.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>

#include "rt/text/TextLayout.h"

namespace rt::text {

namespace {

// Only these files are ever used, so measures and pixels do not depend on
// what else the machine has installed.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    // For pinyin: the CJK face maps the third-tone vowels (ǎ ǐ ǒ ǔ ǚ) to empty glyphs.
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// Our private configuration has no system rules, so what the stock set-up
// would do for our two files is said here: scale the colour emoji bitmaps to
// the asked pixel size, and synthesise bold and italic faces.
const char kSynthetic[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1.0</double></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix>
        <name>pixelsizefixupfactor</name><double>0</double>
        <double>0</double><name>pixelsizefixupfactor</name>
      </matrix></times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more"><const>medium</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
  <!-- The pinyin face offers only Latin letters and their marks, so symbols
       such as the sun or the gear still come from the emoji face. -->
  <match target="scan">
    <test name="family"><string>DejaVu Sans</string></test>
    <edit name="charset" mode="assign">
      <charset><range><int>0x0020</int><int>0x024F</int></range><range><int>0x0300</int><int>0x036F</int></range></charset>
    </edit>
  </match>
</fontconfig>
)";

struct Fonts {
  PangoFontMap* map = nullptr;
  PangoContext* context = nullptr;
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

#if defined(__SANITIZE_ADDRESS__)
// Gives the font state back at exit in sanitizer builds, so the leak checker
// reports only real leaks. Release builds leave it to the process end, as
// layouts held by static objects may outlive this.
void releaseFonts() {
  Fonts& f = fonts();
  if (f.context) g_object_unref(f.context);
  if (f.map) g_object_unref(f.map);
  f.context = nullptr;
  f.map = nullptr;
  pango_cairo_font_map_set_default(nullptr);
  // Not cairo_debug_reset_static_data() nor FcFini(): they assert or free
  // under a font face still held (a text field outliving its runtime).
  // What the font libraries keep to the end is suppressed below instead.
}
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The font libraries' own caches live to the process end by design.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libcairo.so\nleak:libpango\nleak:libharfbuzz.so\n";
}
#endif

void configureFonts() {
  Fonts& f = fonts();
  if (f.context) return;
  FcConfig* config = FcConfigCreate();
  // The rules first: the scan rule applies while the files are added.
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kSynthetic), FcTrue);
  for (const char* file : kFontFiles) {
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file)))
      std::fprintf(stderr, "rt::text: font file missing: %s\n", file);
  }

  // The process-wide configuration: nothing in the runtime draws text any
  // other way, and the font map made next reads it.
  FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // fontconfig holds its own reference
  f.map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(f.map), 96);

  f.context = pango_font_map_create_context(f.map);
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(f.context, opts);
  cairo_font_options_destroy(opts);
  pango_cairo_context_set_resolution(f.context, 96);
  // Unrounded positions keep widths independent of where the text is drawn.
  pango_context_set_round_glyph_positions(f.context, FALSE);
#if defined(__SANITIZE_ADDRESS__)
  std::atexit(releaseFonts);
#endif
}

PangoContext* sharedContext() {
  configureFonts();
  return fonts().context;
}

}  // namespace rt::text
