// " Print Label(s)" of the mailing-list screen: the results box as it stands
// on the reports printer, or the merge file of the last run on a sheet of
// labels in a print preview, from which the user prints it.

#include "customers/address_labels.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "completion/cash_drawer.h"
#include "customers/mailing_list.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "ui/helpers.h"
#include "ui/long_job.h"
#include "ui/msgbox.h"
#include "ui/printout_outcome.h"

namespace qv {
namespace {

const QString kArial = QStringLiteral("Arial");

// A line's height as a share of its font's size.
constexpr double kLineSpacing = 1.2;

}  // namespace

LabelLayout AddressLabelLayout(bool address, bool emails, bool phones, double points) {
    auto field = [&](const char* name) { return LabelLine{QLatin1String(name), kArial, points, {}}; };
    LabelLayout layout{field("Contact_Name")};
    if (address) {
        LabelLine place = field("City");
        place.more = {{QStringLiteral(", ")},
                      {QStringLiteral("State"), true},
                      {QStringLiteral(" ")},
                      {QStringLiteral("Postal_Code"), true}};
        layout << field("Address") << place << field("Country");
    }
    if (emails) layout << field("email");
    if (phones) layout << field("Phone1") << field("Phone2") << field("Phone3");
    return layout;
}

double AddressLabelPoints(const LabelProduct& product, int lines) {
    return std::min(10.0, product.labelHeight * 72 / (std::max(lines, 1) * kLineSpacing));
}

void Form64::ImgCom13_Click() {
    PressButtonPause(ImgCom13, ClkImgCom13);
    // Chosen for both formats; only the column of labels prints on it.
    try {
        SelectReportsPrinter();
    } catch (...) {
    }
    if (FullSheet())
        MergeLabels();
    else
        PrintOneColumn();
}

// The results box as the user left it, line for line, from the top of the
// page; lines that no longer fit go on to the next.
void Form64::PrintOneColumn() {
    LongJob job(QStringLiteral("Printing the labels..."));
    if (!PrinterTakes(QStringLiteral("The labels"))) return;
    Printer& printer = CurrentPrinter();
    const QStringList lines = Text12->toPlainText().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        job.Progress(i, lines.size());
        printer.Print(lines.at(i));
    }
    EndPrintout(QStringLiteral("The labels"));
}

// The merge file of the last run on sheets of the label product, one label
// a record, in a print preview.
void Form64::MergeLabels() {
    const auto product = FindLabelProduct(Text11->text());
    if (!product) {
        MsgBox(UnknownLabelProductMessage(Text11->text()), vbCritical, QStringLiteral("Error"));
        return;
    }
    const QString path = MapFixedPath(QString::fromLatin1(kMergeFile));
    const auto merge = ReadMergeFile(path);
    if (!merge) {
        MsgBox(QStringLiteral("The mailing list file %1 cannot be read: press \"Calculate Report\" first.").arg(path),
               vbCritical, QStringLiteral("Error"));
        return;
    }
    const bool address = !ImgChk5->isHidden(), emails = !ImgChk6->isHidden(), phones = !ImgChk7->isHidden();
    const int lines = int(AddressLabelLayout(address, emails, phones, 10).size());
    const LabelLayout layout = AddressLabelLayout(address, emails, phones, AddressLabelPoints(*product, lines));
    // On the reports printer, which the click chose for both formats.
    PreviewLabelSheets(Window(), *product, layout, *merge, CurrentPrinter(),
                       [](const QString& told) { MsgBox(told, vbCritical, QStringLiteral("Error")); });
}

}  // namespace qv
