#pragma once
// A helper program as a whole register: the real main screen started as a
// cashier's start starts it (settling whatever a stopped run left), on the
// offscreen display, with messages and printing recorded and the cash
// prompt answered with the amount it offers. Header-only, as
// helper_program.h.

#include <QFileInfo>
#include <QLineEdit>

#include "db/table_openers.h"
#include "dialogs/input_boxes.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "sale/ticket_lines.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"

namespace qv::helper {

// Starts the register of the data folder `dataDir`, named after the folder,
// on the shared database file `shared` ("same": the register's own file).
// What the start told goes to `told`, as "title: text".
inline Form1& StartRegister(const QString& dataDir, const QString& shared, QStringList* told = nullptr) {
    SetDataFolder(dataDir);
    SetPauseScale(0);
    RecordMsgBoxes(true);
    SetUnattended(true);
    SetInstalledPrintersForTest(QStringList{});
    RecordPrinting(true);
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("Managerpass"), QStringLiteral("disabled"));
        t->SetValue(QStringLiteral("databasepath"),
                    shared == QLatin1String("same") ? QString::fromLatin1(LocalDatabaseFile) : shared);
        t->SetValue(QStringLiteral("register"), QFileInfo(dataDir).fileName());
        t->Update();
    }
    WhenModal(QStringLiteral("Form61"), [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
    Form1& main = screen<Form1>();
    main.Show();
    if (told)
        for (const MsgBoxRecord& m : RecordedMsgBoxes())
            *told << m.title + QStringLiteral(": ") + m.prompt;
    ClearRecordedMsgBoxes();  // the small display's warning
    return main;
}

// The screens go before the application object; returns `code`.
inline int EndRegister(int code) {
    ScreenRegistry::DestroyAll();
    CloseAllConnections();
    return code;
}

// TENDER in cash, the amount asked paid as offered. True when the ticket is
// empty afterwards.
inline bool TenderInCash(Form1& main) {
    WhenModal(QStringLiteral("Form43"), [](Screen& s) { static_cast<InputBoxScreen&>(s).ImgCom72_Click(); });
    main.TenderSale();
    return TicketIsEmpty();
}

}  // namespace qv::helper
