// The online help screen against stand-in help pages served from this
// machine (the browser engine headless): where the screen stands, the
// offline message, Back and Forward, Main Menu while a page loads, and the
// notice of the menu entry.

#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <limits>

#include "platform/installation_settings.h"
#include "platform/web_pages.h"
#include "setup/online_help.h"
#include "setup_fixture.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

// The help pages: "/" greets with a script alert and links to "/more";
// "/slow" never answers.
class StandInHelpPages {
public:
    StandInHelpPages() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { Answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Address(const char* path = "/") const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }

private:
    static void Answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1);
        QByteArray page;
        if (path == "/") {
            // The title is set only once the alert has been answered.
            page = "<html><head><title>Help</title></head><body><a id='more' href='/more'>More</a>"
                   "<script>alert('Welcome'); if (confirm('Stay?')) document.title = 'Stayed';"
                   "else document.title = 'Help answered';</script></body></html>";
        } else if (path == "/more") {
            page = "<html><head><title>More help</title></head><body>More</body></html>";
        } else {
            return;  // "/slow": the page keeps loading
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
};

class OnlineHelpTest : public test::SetupScreenTest {
protected:
    static void SetUpTestSuite() { test::RunWebEngineHeadless(); }
    void SetUp() override {
        SetupScreenTest::SetUp();
        SetNetworkOfflineForTest(false);
        SetHelpAddress(pages.Address());
        ClearRecordedMsgBoxes();
    }
    void TearDown() override {
        SetNetworkOfflineForTest(std::nullopt);
        SetupScreenTest::TearDown();
    }
    static void SetHelpAddress(const QString& address) {
        QSettings(InstallationSettingsFile(), QSettings::IniFormat).setValue("help/address", address);
    }
    static Form65& Open() {
        Form65& s = screen<Form65>();
        s.Show();
        return s;
    }
    // Waits until `done` holds, as long as the browser engine takes on a
    // loaded machine (the test runner's own time limit stops a test that
    // would wait for ever).
    template <typename Done>
    static bool Until(Done done) {
        return QTest::qWaitFor(done, std::numeric_limits<int>::max());
    }
    // Until the page's title is `title`.
    static bool TitleBecomes(QWebEngineView* view, const QString& title) {
        return Until([&] { return view->title() == title; });
    }
    // Until the browser shows the page at `url` with its title: the new
    // title and the new address arrive as separate signals, in either order.
    static bool PageBecomes(QWebEngineView* view, const QString& title, const QString& url) {
        return Until([&] { return view->title() == title && view->url().toString() == url; });
    }
    // Runs `work`, then reloads the page and waits until the reload is done:
    // what `work` asked of the browser, before it, has been done by then.
    template <typename Work>
    static void Settled(QWebEngineView* view, Work work) {
        work();
        QSignalSpy finished(view, &QWebEngineView::loadFinished);
        view->reload();
        Until([&] { return !finished.isEmpty(); });
    }

    StandInHelpPages pages;
};

TEST_F(OnlineHelpTest, TheScreenIsCentredOnlyOnADisplayLargerThan1024By768) {
    SetNetworkOfflineForTest(true);  // no page needed here
    Form65& s = Open();
    // The design in whole pixels: 1024 x 738.
    EXPECT_EQ(s.Width(), 15360);
    EXPECT_EQ(s.Height(), 11070);
    const struct {
        QRect display;
        int left, top;
    } cases[] = {
        {{0, 0, 1024, 768}, 0, 0},
        {{0, 0, 1280, 768}, 0, 0},
        {{0, 0, 1024, 1024}, 0, 0},
        {{0, 0, 1280, 1024}, 1920, 2145},
        {{1280, 0, 1280, 1024}, 19200 + 1920, 2145},
        {{0, 0, 1920, 1080}, 6720, 2565},
    };
    for (const auto& c : cases) {
        s.PlaceOnDisplay(c.display);
        EXPECT_EQ(s.Left(), c.left) << c.display.width() << "x" << c.display.height();
        EXPECT_EQ(s.Top(), c.top) << c.display.width() << "x" << c.display.height();
    }
}

TEST_F(OnlineHelpTest, OfflineTheMessageComesOnceAndThePageStaysEmpty) {
    SetNetworkOfflineForTest(true);
    Form65& s = Open();
    EXPECT_EQ(ShownTexts(), QStringList{"Error: You must have an active internet connection to get online help!"});
    EXPECT_EQ(Shown()[0].icon, vbCritical);
    EXPECT_TRUE(s.WebBrowser1->url().isEmpty());
    s.ImgCom72_Click();
    s.ImgCom73_Click();
    QTest::qWait(300);
    EXPECT_TRUE(s.WebBrowser1->url().isEmpty());
    EXPECT_EQ(Shown().size(), 1);
    s.ImgCom1_Click();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

TEST_F(OnlineHelpTest, ThePageOpensSilentlyAndBackAndForwardWalkItsHistory) {
    Form65& s = Open();
    QWebEngineView* view = s.WebBrowser1;
    ASSERT_TRUE(TitleBecomes(view, "Help answered")) << "the alert and the question answered without a box";
    EXPECT_EQ(view->url().toString(), pages.Address());
    EXPECT_TRUE(Shown().isEmpty());

    // No earlier page, no later one: nothing happens.
    Settled(view, [&] {
        s.ImgCom72_Click();
        s.ImgCom73_Click();
    });
    EXPECT_EQ(view->url().toString(), pages.Address());
    EXPECT_EQ(view->history()->count(), 1);
    ASSERT_TRUE(TitleBecomes(view, "Help answered"));

    view->load(QUrl(pages.Address("/more")));
    ASSERT_TRUE(PageBecomes(view, "More help", pages.Address("/more")));
    s.ImgCom72_Click();
    ASSERT_TRUE(PageBecomes(view, "Help answered", pages.Address())) << qPrintable(view->url().toString());
    s.ImgCom73_Click();
    ASSERT_TRUE(PageBecomes(view, "More help", pages.Address("/more")));
    Settled(view, [&] { s.ImgCom73_Click(); });  // no later page
    EXPECT_EQ(view->url().toString(), pages.Address("/more"));
    EXPECT_EQ(view->history()->currentItemIndex(), 1);
    EXPECT_EQ(view->history()->count(), 2);
    EXPECT_TRUE(Shown().isEmpty());

    // The next opening starts again at the help page, with no history.
    s.ImgCom1_Click();
    Close<Form65>();
    Form65& again = Open();
    ASSERT_TRUE(TitleBecomes(again.WebBrowser1, "Help answered"));
    EXPECT_FALSE(again.WebBrowser1->history()->canGoBack());
}

TEST_F(OnlineHelpTest, MainMenuWhileThePageLoadsStopsItAndShowsTheMainScreen) {
    SetHelpAddress(pages.Address("/slow"));
    Form65& s = Open();
    QWebEngineView* view = s.WebBrowser1;
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    QTest::qWait(500);
    EXPECT_EQ(finished.count(), 0) << "still loading";
    s.ImgCom1_Click();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(OnlineHelpTest, TheMenuEntryNamesThePageThenOpensIt) {
    SetHelpAddress("https://help.example/pos");
    SetNetworkOfflineForTest(true);  // the page itself is not needed
    QAction* entry = MainMenuEntry("hlp");
    ASSERT_TRUE(entry->isEnabled());
    SessionPassword = "1234";  // nobody's: the help needs no right
    entry->trigger();
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(Shown()[0].title, "Information");
    EXPECT_EQ(Shown()[0].icon, vbInformation);
    EXPECT_EQ(Shown()[0].prompt,
              "If you experience any difficulties running this \"Online-Help\" browser, you can access the same "
              "\"Online-Help\" by going to \"https://help.example/pos\"");
    EXPECT_TRUE(screen<Form65>().Visible());
    screen<Form65>().ImgCom1_Click();

    AddGermanPhrases();
    SetLocal("Language", "Deutsch");
    StartAgain();
    MainMenuEntry("hlp")->trigger();
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(Shown()[0].title, "de Information");
    EXPECT_EQ(Shown()[0].prompt,
              "de IYEA \"de OH\" de Browser, de YCA \"de OH\" de byGoing \"https://help.example/pos\"");
    EXPECT_EQ(ShownTexts()[1], "de Error: de YMH!");
    Form65& s = screen<Form65>();
    EXPECT_EQ(s.Label2->text(), "de MainMenu");
}

// Run by root with the browser's sandbox on, the browser engine would end
// the whole program the moment a page is made: the help says it cannot be
// shown, and the register goes on.
TEST_F(OnlineHelpTest, RunByRootTheHelpIsRefusedAndTheProgramGoesOn) {
    SetHelpAddress("https://help.example/pos");
    test::RunningAsRootWithSandbox root;
    MainMenuEntry("hlp")->trigger();
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(Shown()[0].title, "Information") << "the notice first, as ever";
    EXPECT_EQ(Shown()[1].title, "Error");
    EXPECT_EQ(Shown()[1].icon, vbCritical);
    EXPECT_EQ(Shown()[1].prompt,
              "The help page cannot be shown here. Web pages cannot be shown to this user: the program runs as the "
              "system's administrator (root), for whom the web browser it uses does not start. Run the program as "
              "an ordinary user.\r\nThe same help is at https://help.example/pos");
    Form65& s = screen<Form65>();
    ASSERT_TRUE(s.Visible());
    EXPECT_EQ(s.WebBrowser1.peek(), nullptr) << "no browser made";
    s.ImgCom72_Click();
    s.ImgCom73_Click();
    s.ImgCom1_Click();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    EXPECT_FALSE(ProgramEnding());
    EXPECT_EQ(Shown().size(), 2);
}

}  // namespace
}  // namespace qv
