#pragma once
// Fills the shared database with made-up items: for trying the program with
// a large menu and for the benchmarks.

namespace qv {

// Appends `count` items "ITEM000001".. (after those already there) in a few
// classes, in one transaction. Returns the number of the last item added.
int FillSampleInventory(int count);

}  // namespace qv
