#pragma once
// A grid cell: rows run downwards, columns to the right.
#include "rt/core/Object.h"

namespace shell::com::vo {

class MapVO : public rt::Object {
 public:
  explicit MapVO(int row = 0, int col = 0) : row(row), col(col) {}
  // A plain value too: copies carry the cell, not the object's identity.
  MapVO(const MapVO& o) : rt::Object(), row(o.row), col(o.col) {}
  MapVO& operator=(const MapVO& o) {
    row = o.row;
    col = o.col;
    return *this;
  }
  bool operator==(const MapVO& o) const { return row == o.row && col == o.col; }
  int row;
  int col;
};

}  // namespace shell::com::vo
