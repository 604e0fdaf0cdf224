#include "mainscreen/login_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

#include "ui/controls.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "mainscreen/passwords.h"
#include "db/table_openers.h"
#include "ui/caption_fitting.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "mainscreen/access_rights.h"
#include "mainscreen/main_screen.h"

namespace qv {
namespace {

const QColor kGround = VbColor(0x00EFAD00);

// The screen's background: the blue ground with slow light waves and the
// program's name, quiet enough for the buttons to stand out.
QPixmap LogInPicture(QSize size) {
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    // The ground is the window's own colour, so that a display larger than
    // the picture shows no edge.
    pm.fill(kGround);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pm.width(), h = pm.height();

    p.setBrush(Qt::NoBrush);
    for (int band = 0; band < 7; ++band) {
        const qreal base = h * (0.52 + band * 0.07);
        const qreal height = h * (0.025 + band * 0.004);
        const auto y = [&](qreal x) { return base + height * std::sin(x / w * 2 * M_PI * 1.5 + band * 0.6); };
        QPainterPath wave(QPointF(0, y(0)));
        for (int x = 8; x <= int(w); x += 8) wave.lineTo(x, y(x));
        p.setPen(QPen(QColor(255, 255, 255, 22 + band * 4), std::max(1.0, h / 260)));
        p.drawPath(wave);
    }

    QFont name(QStringLiteral("Tahoma"));
    name.setPixelSize(std::max(1, int(h * 0.085)));
    name.setBold(true);
    p.setFont(name);
    const QRectF title(0, h * 0.22, w, h * 0.14);
    p.setPen(QColor(0, 40, 80, 70));
    p.drawText(title.translated(h * 0.004, h * 0.005), Qt::AlignCenter, QStringLiteral("Restaurant Quorvel"));
    p.setPen(Qt::white);
    p.drawText(title, Qt::AlignCenter, QStringLiteral("Restaurant Quorvel"));
    p.setPen(QPen(QColor(255, 255, 255, 150), std::max(1.0, h / 400)));
    p.drawLine(QPointF(w * 0.3, h * 0.38), QPointF(w * 0.7, h * 0.38));
    return pm;
}

// Keeps the background picture over the whole window, drawn again at its
// size whenever that changes: a maximised log-in screen fills any display,
// while the buttons keep their places from the top left corner.
class FillsWindow : public QObject {
public:
    FillsWindow(QWidget* window, QLabel* picture) : QObject(window), picture_(picture) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && picture_) {
            const QSize size = static_cast<QWidget*>(watched)->size();
            if (picture_->size() != size || picture_->pixmap().isNull()) {
                picture_->setGeometry(QRect(QPoint(0, 0), size));
                picture_->setPixmap(LogInPicture(size));
            }
        }
        return false;
    }

private:
    QPointer<QLabel> picture_;
};

const QString kEmpPass = QStringLiteral("EmpPass");
const QString kManagerpass = QStringLiteral("Managerpass");

// Told after every log-in with the factory password, as long as it is the
// manager's: the log-in box offers it, so whoever presses OK has every right.
void TellFactoryPasswordInUse() {
    MsgBox(QStringLiteral("The manager password is still the factory password, which the log-in box offers: "
                          "whoever presses OK has every right.\r\n"
                          "Please set your own manager password now: Setup, Security (the old password is "
                          "filled in there for you)."),
           vbExclamation, QStringLiteral("Security"));
}

}  // namespace

void Form61::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);

    Image1 = MakeLabel(w, QString(), 0, 0, kPictureWidth, kPictureHeight, w->font());
    Image1->setPixmap(LogInPicture(Image1->size()));
    new FillsWindow(w, Image1);

    MakeCaptionedButton(w, {12120, 9120, 1140, 1365}, QStringLiteral("OnScreen Keyboard"), ImgCom17, ClkImgCom17,
                        Label30, [this] { ImgCom17_Click(); }, 495);
    MakeCaptionedButton(w, {13560, 9120, 1140, 1365}, QStringLiteral("Log-In"), ImgCom1, ClkImgCom1, Label29,
                        [this] { ImgCom1_Click(); });
}

void Form61::Form_Load() {
    Maximize();
    UnloadAllowed = false;
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form61::Maximize() {
    QWidget* w = Window();
    // The geometry too: without a window manager a maximised state alone
    // does not cover the display.
    if (QScreen* display = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        w->setGeometry(display->availableGeometry());
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

void Form61::Form_Unload() {
    if (!UnloadAllowed) EndProgram();
}

void Form61::TranslateCaptions() {
    Label30->setText(Phrase(QStringLiteral("O.OSK")));
    Label29->setText(Phrase(QStringLiteral("KtoN.LogIn")));
    FitCaption(Label30);
    FitCaption(Label29);
}

void Form61::ImgCom17_Click() {
    PressButtonPause(ImgCom17, ClkImgCom17);
    ImgCom1_Click();
}

void Form61::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    CheckLogin();
    if (!LoggedIn) {
        ShowAccessDenied();  // the screen stays for the next try
        return;
    }
    UnloadAllowed = true;
    Unload();
    ShowMainScreen();
    FocusItemNumber();
    TakeLoggedInEmployee();
    if (factoryPasswordUsed_) TellFactoryPasswordInUse();
}

void Form61::CheckLogin() {
    restoreNeeded_ = false;
    factoryPasswordUsed_ = false;
    // Every employee's password ("none": no log-in), in table order; the
    // manager's goes last.
    QStringList candidates;
    {
        auto employees = OpenEmployee();
        for (; !employees->Eof(); employees->MoveNext()) {
            if (employees->IsNull(kEmpPass)) continue;
            const QString stored = employees->Text(kEmpPass);
            if (stored != QLatin1String(kNoPassword)) candidates << stored;
        }
        employees.Close();
    }
    QString managerPass;
    {
        auto setup = OpenLocalSetup();
        managerPass = setup->Text(kManagerpass);
        setup.Close();
    }

    if (managerPass == QLatin1String(kPasswordsDisabled)) {
        LoggedIn = true;
        SetSessionPassword(TypedPassword::PasswordsDisabled());
        return;
    }

    const QString offered =
        IsFactoryManagerPassword(managerPass) ? QString::fromLatin1(kFactoryManagerPassword) : QString();
    TypedPassword typed(PasswordInputBox(Tr(QStringLiteral("Please enter a Manager or Employee Password:"),
                                            QStringLiteral("PtoPl_G.PEAM"), QStringLiteral(":")),
                                         offered));
    InputBoxResult.clear();  // the entry is not left lying about

    LoggedIn = false;
    candidates << managerPass;
    for (const QString& stored : candidates) {
        if (!PasswordMatches(stored, typed)) continue;
        LoggedIn = true;
        if (stored != typed.StoredForm()) restoreNeeded_ = true;
    }
    factoryPasswordUsed_ = LoggedIn && !offered.isEmpty() && PasswordMatches(managerPass, typed);
    SetSessionPassword(std::move(typed));
}

void Form61::TakeLoggedInEmployee() {
    const TypedPassword& session = SessionTypedPassword();
    // Made before the table opens: it reads the shared file's salt.
    const QString storedForm = restoreNeeded_ ? session.StoredForm() : QString();
    CurrentEmployeeNumber.clear();
    bool found = false;
    auto employees = OpenEmployee();
    for (; !employees->Eof(); employees->MoveNext()) {
        const QString stored = employees->Text(kEmpPass);
        if (!PasswordMatches(stored, session)) continue;
        if (!found) {
            CurrentEmployeeNumber = employees->Text(QStringLiteral("empnumber"));
            found = true;
        }
        if (!restoreNeeded_) break;
        if (stored != storedForm) {
            employees->Edit();
            employees->SetValue(kEmpPass, storedForm);
            employees->Update();
        }
    }
    employees.Close();
    if (restoreNeeded_) {
        auto setup = OpenLocalSetup();
        for (; !setup->Eof(); setup->MoveNext()) {
            const QString stored = setup->Text(kManagerpass);
            if (stored == storedForm || !PasswordMatches(stored, session)) continue;
            setup->Edit();
            setup->SetValue(kManagerpass, storedForm);
            setup->Update();
        }
        setup.Close();
    }
    restoreNeeded_ = false;
}

}  // namespace qv
