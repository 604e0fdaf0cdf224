#pragma once
// A screen's captions in the chosen language, given as a table:
//
//   SetCaptionPhrases({
//       {Frame10, "TtoTh.taxFormat"},
//       {Text9, "TtoTh.tax", " #2"},
//       {Frame4, nullptr},  // no caption
//   });
//
// The screen then fits the captions that grew (FitCaption, FitFrameCaption).

#include <initializer_list>

class QWidget;

namespace qv {

struct CaptionPhrase {
    QWidget* control;
    const char* key;  // nullptr: an empty caption
    const char* suffix = "";
};

// Sets each control's caption (a label's or button's text, a frame's title,
// a text or combo box's text) to its phrase as stored followed by its
// suffix, in the order of the table. A label fitted before (a heading
// fitted to its English words) is fitted again to its phrase.
void SetCaptionPhrases(std::initializer_list<CaptionPhrase> table);

}  // namespace qv
