#pragma once
// The fonts that screens and printouts name, on this machine.
//
// The screens and printouts were designed with the Windows faces Tahoma,
// MS Sans Serif, Arial, Courier New, Times New Roman and the fixed-pitch
// Courier of the reports. Each name is mapped onto an installed, scalable face
// of the same metrics, so that captions, receipts and report columns measure
// alike on screen, on paper and on every machine, whatever fontconfig would
// otherwise pick:
//
//   name               installed face      package
//   Tahoma             Tahoma (Wine's)     fonts-wine
//   MS Sans Serif      Tahoma (Wine's)     fonts-wine
//   Arial              Liberation Sans     fonts-liberation2
//   Courier New        Liberation Mono     fonts-liberation2
//   Courier            Liberation Mono     fonts-liberation2
//   Times New Roman    Liberation Serif    fonts-liberation2
//
// Wine's MS Sans Serif and Courier are bitmap faces of one pixel size each:
// they neither scale to other sizes nor to a printer, so the scalable faces
// whose widths they share stand in for them (Wine itself shows the scalable
// "Microsoft Sans Serif" in Tahoma). Letter case of a name does not matter.

#include <QList>

namespace qv {

struct FontMapping {
    const char* name;    // as a screen or printout names it
    const char* family;  // the installed face it is shown in
};

// Every mapped name, in the order of the table above.
const QList<FontMapping>& FontMap();

// Registers Wine's Tahoma with the application (fontconfig does not look in
// Wine's folder) and makes each name a substitute of its face. Called once
// the application object exists, before the first screen or printout; the
// substitutes hold for screens and printers alike. A font file that cannot
// be registered (the set-up script not run) is told on the error output.
void RegisterFonts();

}  // namespace qv
