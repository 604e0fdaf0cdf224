#pragma once
// How the next reprint of an invoice runs (process-wide; reset by
// ResetGlobals()).

namespace qv {

extern bool CardCopyReprint;
extern bool ForceRollReprint;  // true only while "Print Last Invoice" reprints

}  // namespace qv
