#pragma once
// The one Pango context every text layout is made from (pinned fonts, 96 dpi,
// no hinting).
typedef struct _PangoContext PangoContext;

namespace rt::text {

PangoContext* sharedContext();

}  // namespace rt::text
