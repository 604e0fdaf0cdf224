#pragma once
// Settings of the installation rather than of the register: kept in
// <data folder>/quorvel.ini (mode 0600), made with defaults on first run.

#include <QString>

namespace qv {

QString InstallationSettingsFile();

// Writes the file with its defaults when it is missing; keeps it private.
void EnsureInstallationSettings();

// The main database password and the language file's. SQLite files are
// protected by their permissions; the values are kept for the files'
// counterparts that still carry one.
QString MainDatabasePassword();
QString LanguageDatabasePassword();

// The address of the MerchantWARE hosted payment server ("https://..."),
// empty until it is set up.
QString MerchantWareServerAddress();

// The address of the support web page that the online help shows.
QString HelpPageAddress();

}  // namespace qv
