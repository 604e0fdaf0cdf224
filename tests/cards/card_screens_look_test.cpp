// The card screens as the cashier sees them: every control inside the
// window and none covering another (a caption lies on its own button).
// With QV_GRAB set, each screen is saved as a picture in that folder.

#include <QDir>
#include <QGroupBox>
#include <QLabel>

#include "card_fixture.h"
#include "cards/merchantware.h"
#include "cards/processor_choice.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// Checks geometry rather than behaviour: the test loads each screen, puts it in the state to
// examine, and passes it to the layout check before a picture is taken.
class CardScreensLookTest : public test::CardTest {
protected:
    static void ExpectTidy(Screen& s) {
        QWidget* w = s.Window();
        const QRect inside(QPoint(0, 0), w->size());
        // Direct children only, since a nested control's geometry is relative to its own parent.
        // isHidden() is asked because a child of a window not yet shown is never visible.
        QList<QWidget*> shown;
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isHidden()) shown << c;
        for (QWidget* c : shown) EXPECT_TRUE(inside.contains(c->geometry())) << s.Name().toStdString() << " " << c->x();
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                // Edges that merely touch pass: x 0 with width 10 covers pixels 0 to 9, so a
                // neighbour at x 10 does not intersect.
                const QRect a = shown[i]->geometry(), b = shown[j]->geometry();
                // Two labels may overlap only when one lies wholly within the other; a partial
                // overlap still fails.
                const bool captionOnPicture = qobject_cast<QLabel*>(shown[i]) && qobject_cast<QLabel*>(shown[j]) &&
                                              (a.contains(b) || b.contains(a));
                if (captionOnPicture) continue;
                EXPECT_FALSE(a.intersects(b))
                    << s.Name().toStdString() << ": " << a.x() << "," << a.y() << " / " << b.x() << "," << b.y();
            }
    }
    static void Grab(Screen& s, const QString& name) {
        const QString folder = qEnvironmentVariable("QV_GRAB");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        s.Show();
        s.Window()->grab().save(folder + "/" + name + ".png");
    }
};

TEST_F(CardScreensLookTest, TheCardScreensAreTidy) {
    RingTicket();
    PaymentText = "CC:";
    Form67& choice = screen<Form67>();
    choice.Load();
    choice.ImgUnChk2_Click();  // Update shown too
    ExpectTidy(choice);
    Grab(choice, "form67");
    choice.Unload();

    // Saved before Load, which fills the account boxes from the stored rows; no charge is started,
    // so the path is never run.
    AddXChargeAccount("clerk1", SealCardSecret("pw"), "M100", "/opt/xcharge/XCharge");
    XCHARGE& x = screen<XCHARGE>();
    x.Load();
    x.HideRefundButtons();
    ExpectTidy(x);
    Grab(x, "xcharge-sale");
    x.Unload();
    x.Load();
    x.HideSaleButtons();
    Grab(x, "xcharge-refund");
    x.Unload();

    MerchantWare& m = screen<MerchantWare>();
    m.Load();
    // Settled first, as the tidy check takes the window's current size as its bounds.
    EXPECT_EQ(m.Height(), MerchantWare::kSmallHeight);
    ExpectTidy(m);
    Grab(m, "merchantware");
}

}  // namespace
}  // namespace qv
