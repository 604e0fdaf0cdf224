// The translation editor on a real display: it opens with the focus in the
// language's name, the box tapped is the on-screen keyboards' target, a
// translation typed and submitted with the buttons' captions is kept, and
// the editor opens again after "< Back ".

#include <QLineEdit>

#include "display/display_fixture.h"
#include "language/translation_editor.h"
#include "support/modal_answers.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class TranslationEditorOnDisplayTest : public test::DisplayTest {
protected:
    static Form48& E() { return screen<Form48>(); }
};

TEST_F(TranslationEditorOnDisplayTest, TypedTranslationsAreKeptAndTheEditorOpensAgain) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        test::AnswerInputBoxes({"Deutsch"}, nullptr);
        OpenTranslationEditor();
        ASSERT_TRUE(E().Visible());
        ASSERT_TRUE(Activated(E().Window()));
        ASSERT_TRUE(WaitFor([] { return E().Text2->hasFocus(); }));
        EXPECT_EQ(KeyboardTarget.data(), E().Text2.peek());
        EXPECT_EQ(E().Text8->text(), round == 1 ? "" : "eins");

        ASSERT_TRUE(ClickInto(E().Text8.peek()));
        EXPECT_EQ(KeyboardTarget.data(), E().Text8.peek());
        E().Text8->selectAll();
        Type(QStringLiteral("eins"));
        Click(E().Label36.peek());  // Submit
        ASSERT_TRUE(WaitFor([] { return E().CurrentSlot == 1; }));
        EXPECT_EQ(E().Translations.at(0), "eins");
        EXPECT_EQ(E().Text1->text(), "About");

        Click(E().Label3.peek());  // "< Back "
        ASSERT_TRUE(WaitFor([] { return !E().IsLoaded(); }));
        QTest::qWait(100);  // late focus events of the window that went
        EXPECT_FALSE(E().IsLoaded()) << "loaded again by its own unload";
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

}  // namespace
}  // namespace qv
