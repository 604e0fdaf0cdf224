// Every settings screen that could not read a settings row at its load
// offers no Submit Changes: what it shows then (placeholders, switches off)
// is never stored over the settings it could not show, even when the file
// can be read again by the time Submit is pressed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSlider>
#include <functional>

#include "setup/company_settings.h"
#include "setup/general_settings.h"
#include "setup/hardware_settings.h"
#include "setup/receipt_print_settings.h"
#include "setup/regional_settings.h"
#include "setup_fixture.h"
#include "ui/click_label.h"

namespace qv {
namespace {

struct Case {
    const char* name;
    const char* table;  // cannot be read while the screen loads
    std::function<Screen&()> open;
    std::function<void(Screen&)> edit;  // what the user does before Submit
    std::function<void(Screen&)> submit;
    std::function<QWidget*(Screen&)> submitButton;
    std::function<void()> close;
};

template <typename Form>
Case For(const char* name, const char* table, std::function<void(Form&)> edit) {
    return {name,
            table,
            []() -> Screen& {
                Form& s = screen<Form>();
                s.Show();
                return s;
            },
            [edit](Screen& s) { edit(static_cast<Form&>(s)); },
            [](Screen& s) { static_cast<Form&>(s).ImgCom2_Click(); },
            [](Screen& s) -> QWidget* { return static_cast<Form&>(s).ImgCom2; },
            [] {
                screen<Form>().Unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }};
}

class SettingsLoadFailureTest : public test::SetupScreenTest {
protected:
    // Every field of the register's row and of the shop's Setup6 row.
    static QVariantMap Stored() {
        QVariantMap all;
        const auto add = [&all](const QString& name, DbHandle t) {
            for (int i = 0; i < t->FieldCount(); ++i) all.insert(name + t->FieldName(i), t->Value(t->FieldName(i)));
        };
        add("Setup.", OpenLocalSetup());
        add("Setup6.", OpenSetup6());
        return all;
    }
    static void Rename(const QString& from, const QString& to) {
        OpenDatabase(LocalDatabaseFile).db().Execute(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(from, to));
    }
};

TEST_F(SettingsLoadFailureTest, ASettingsScreenThatCouldNotReadItsRowsSavesNothing) {
    const Case cases[] = {
        For<Form41>("Regional Settings, the shop's tax insertion", "Setup6", [](Form41& s) { s.Text8->setText("VAT"); }),
        For<Form41>("Regional Settings, the register's taxes", "Setup", [](Form41& s) { s.ImgUnOpt_Click(24); }),
        For<Form60>("Invoice / Receipt Setup, the shop's receipt", "Setup6", [](Form60& s) { s.Slider1->setValue(30); }),
        For<Form60>("Invoice / Receipt Setup, the register's margin", "Setup", [](Form60& s) { s.Text1->setText("Courier"); }),
        For<Form54>("Hardware Setup", "Setup", [](Form54& s) { s.Text1->setText("8"); }),
        For<Form8>("Main Setup", "Setup", [](Form8& s) { s.Text6->setText("5"); }),
        For<Form9>("General Info", "Setup",
                   [](Form9& s) {
                       for (QLineEdit* box : {s.Text1.get(), s.Text2.get(), s.Text3.get(), s.Text4.get(), s.Text5.get(),
                                              s.Text6.get(), s.Text7.get(), s.Text8.get()})
                           box->setText("typed");
                   }),
    };
    SetSetup6("ReceiptFontName", "Tahoma");
    SetSetup6("PostTaxInsertion", true);
    SetLocal("horizontalreceiptmargin", 10);
    SetLocal("CompanyName", "Chez Zoë");
    const QVariantMap before = Stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        Rename(c.table, "Away");
        Screen& s = c.open();
        Rename("Away", c.table);  // the file can be read again from here on
        // One message a file it could not read (Main Setup reads the
        // register's file twice here: as its own and as the shop's).
        const QStringList told = ShownTexts();
        ASSERT_FALSE(told.isEmpty());
        for (const QString& message : told) {
            EXPECT_TRUE(message.startsWith("Error: The settings could not be read from the file")) << message.toStdString();
            EXPECT_TRUE(message.endsWith("Submit Changes is off: nothing can be saved from this screen until it is "
                                         "opened again and its settings can be read."));
        }
        EXPECT_FALSE(c.submitButton(s)->isEnabled());

        c.edit(s);
        ExpectRestart();
        ClearRecordedMsgBoxes();
        c.submit(s);
        EXPECT_EQ(ShownTexts(), QStringList{"Error: Nothing was saved: the settings could not be read when this "
                                            "screen was opened. Open it again once the file can be read."});
        EXPECT_FALSE(Restarted());
        EXPECT_TRUE(s.Visible());
        EXPECT_EQ(Stored(), before);

        // Opened again with its rows readable, it saves as ever.
        c.close();
        ClearRecordedMsgBoxes();
        Screen& again = c.open();
        EXPECT_TRUE(ShownTexts().isEmpty());
        EXPECT_TRUE(c.submitButton(again)->isEnabled());
        c.close();
    }
}

}  // namespace
}  // namespace qv
