// A register for the tests that saves one language again and again through
// the translation editor, from its own process.
//   language_saver DIR N     N saves of the language "Killed", every phrase
//                            of save n "gen n"; a line of output after the
//                            first

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

#include "dialogs/input_boxes.h"
#include "language/translation_editor.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) return 2;
    qv::SetDataFolder(args.at(1));
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    const int saves = args.at(2).toInt();
    for (int n = 1; n <= saves; ++n) {
        qv::WhenModal(QStringLiteral("Form43"), [](qv::Screen& s) {
            auto& box = static_cast<qv::InputBoxScreen&>(s);
            box.Text1->setText(QStringLiteral("Killed"));
            box.ImgCom72_Click();
        });
        qv::OpenTranslationEditor();
        qv::Form48& e = qv::screen<qv::Form48>();
        if (!e.IsLoaded()) return qv::helper::ReportedAMessage() ? 1 : 3;
        e.Translations.fill(QStringLiteral("gen %1").arg(n));
        e.ImgCom1_Click();
        if (e.IsLoaded() || qv::helper::ReportedAMessage()) return 1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (n == 1) {
            std::printf("saved\n");
            std::fflush(stdout);
        }
    }
    qv::ScreenRegistry::DestroyAll();
    return 0;
}
