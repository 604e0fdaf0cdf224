#pragma once
// Languages of the tests' own in the language file, beside English. The
// benchmarks use them too, so they need nothing of the test framework.

#include <QString>

namespace qv::test {

// A language besides English in the language file, each of its phrases
// `prefix` and its column's name ("de IUS" for "Deutsch", "de ").
void AddMarkedLanguage(const QString& name, const QString& prefix);
// A language besides English whose phrases are the English ones with
// `prefix` before them ("Pfx: Today's date"): captions about as long as the
// English ones, a little longer.
void AddPrefixedEnglishLanguage(const QString& name, const QString& prefix);
// A language besides English whose phrases are twice as long as the English
// ones, each word written twice ("Out~Out COUPONS~COUPONS"): longer words
// than the boxes were made for, as some languages have.
void AddDoubledEnglishLanguage(const QString& name);
// The register's language from now on, as its settings give it at start-up:
// stored in its settings, and its phrases loaded.
void ChooseLanguage(const QString& name);

}  // namespace qv::test
