// The register's settings as the main screen shows them: the shop's name and
// logo, the taxes' names, the currency symbol and the totals' decimals; read
// at each load and shown afresh when Setup changes them.

#include <QLabel>
#include <QLineEdit>

#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/register_settings.h"
#include "ui/picture_files.h"
#include "ui/settings_copies.h"

namespace qv {

void Form1::ApplySettingsToScreen() {
    // The register's settings on the sale screen: tax names, the second tax
    // and the totals' decimals.
    const ScreenSettings s = LoadRegisterSettings();
    if (s.taxesRead) ShowTaxNames(s.tax1, s.tax2);
    const QString zero = s.decimals == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00");
    for (const char* name : {"Text2", "Text3", "Text4", "Text5", "Text8"})
        ControlAs<QLineEdit>(QLatin1String(name))->setText(zero);
}

void Form1::ShowTaxNames(const QString& tax1, const QString& tax2) {
    Label3->setText(tax1);
    const bool twoTaxes = tax2 != QLatin1String("none");
    if (twoTaxes) Label15->setText(tax2);
    for (const char* name : {"Text8", "Label15", "Label12"}) Control(QLatin1String(name))->setVisible(twoTaxes);
}

void Form1::ShowCurrencySymbol() {
    for (const char* name : {"Label10", "Label11", "Label12", "Label13", "Label14"})
        ControlAs<QLabel>(QLatin1String(name))->setText(CurrencySymbol);
}

// The shop's logo, decoded at the size of its box: a photograph costs the
// main screen no more than a small picture.
void Form1::ShowLogo() { Image8->setVisible(ShowPicture(Image8, LogoPath)); }

void Form1::ShowCompanyName() {
    auto t = OpenLocalSetup();
    if (t->Eof()) return;
    if (!t->IsNull(QStringLiteral("CompanyName"))) Label1->setText(t->Text(QStringLiteral("CompanyName")));
}

}  // namespace qv
