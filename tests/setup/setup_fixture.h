#pragma once
// The settings screens under test: the real main screen started with
// passwords switched off, the settings rows written and read back, and the
// restart after a save, whose new log-in notes the row as the save left it
// (before the new start-up looks at the devices).

#include <QCoreApplication>
#include <QVariantMap>
#include <functional>

#include "db/table_openers.h"
#include "mainscreen/login_form.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "sale/sale_fixture.h"
#include "support/modal_answers.h"
#include "support/stored_fields.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {

class SetupScreenTest : public SaleScreenTest {
protected:
    static void SetLocal(const QString& field, const QVariant& value) { SetLocalSetupField(field, value); }
    static void SetSetup6(const QString& field, const QVariant& value) { SetField(OpenSetup6(), field, value); }
    static QString Local(const QString& field) { return OpenLocalSetup()->Text(field); }
    static bool LocalYesNo(const QString& field) { return OpenLocalSetup()->YesNo(field); }
    static bool Setup6YesNo(const QString& field) { return OpenSetup6()->YesNo(field); }

    // The next restart of the main screen: its log-in is passed, and the
    // local row as the save left it is kept in `saved`.
    void ExpectRestart() {
        restarted_ = false;
        WhenModal("Form61", [this](Screen& s) {
            restarted_ = true;
            saved.clear();
            auto t = OpenLocalSetup();
            for (int i = 0; i < t->FieldCount(); ++i) saved.insert(t->FieldName(i), t->Value(t->FieldName(i)));
            t.Close();
            if (atRestart) atRestart();
            static_cast<Form61&>(s).ImgCom1_Click();
        });
    }
    bool Restarted() const { return restarted_; }

    // The messages but the small offscreen display's warning at each start.
    static QList<MsgBoxRecord> Shown() { return MessagesBesidesDisplayWarning(); }
    static QStringList ShownTexts() { return MessageTexts(Shown()); }

    static void AddGermanPhrases() { AddMarkedLanguage("Deutsch", "de "); }
    // The main screen started again in the register's stored language.
    void StartAgain() {
        UnloadMainScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ClearRecordedMsgBoxes();
        StartMainScreen();
    }

    // One cash sale of `item` through TENDER, the receipt on the recording
    // device; what the receipt printed. The caller turns recording on.
    static QList<PrintedText> SellForCash(const QString& item) {
        PrintRecording().Clear();
        Ring(item);
        static QStringList prompts;
        AnswerInputBoxes({QStringLiteral("1000")}, &prompts);
        TenderAtMainScreen();
        return PrintRecording().texts;
    }
    static QStringList TextsOf(const QList<PrintedText>& printed) {
        QStringList texts;
        for (const PrintedText& t : printed) texts << t.text;
        return texts;
    }

    // A screen closed and its window gone, so that the next open loads it anew.
    template <typename T>
    static void Close() {
        screen<T>().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QVariantMap saved;
    // Run at the restart's log-in, before the new start-up sets up the devices.
    std::function<void()> atRestart;

private:
    bool restarted_ = false;
};

}  // namespace qv::test
