// Pictures named by the tables, shown in their boxes: decoded at the size
// shown and kept so, read again when their file changes, and a picture too
// large to decode told apart from no picture.

#include <gtest/gtest.h>

#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>

#include "support/photographs.h"
#include "ui/picture_files.h"

namespace qv::test {
namespace {

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ForgetDecodedPictures();
    }
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    static QLabel* Box(int width, int height) {
        auto* box = new QLabel;
        box->setScaledContents(true);
        box->resize(width, height);
        return box;
    }
    QTemporaryDir dir;
};

TEST_F(PictureFiles, APhotographIsHeldAtTheSizeOfItsBox) {
    ASSERT_TRUE(WritePhotographLike(Path("phone.jpg"), 4000, 3000, 1));
    // A photograph taken with the phone held upright: stored lying, marked to be turned.
    {
        QImageWriter writer(Path("upright.jpg"), "jpg");
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        ASSERT_TRUE(writer.write(PhotographLike(400, 300, 2)));
    }
    ASSERT_TRUE(PhotographLike(640, 480, 3).save(Path("menu.png"), "PNG"));
    const struct {
        const char* name;
        const char* file;
        bool keepShape;
        QSize box, shown;
    } cases[] = {
        {"a phone photograph on a quick button", "phone.jpg", false, {41, 33}, {41, 33}},
        {"kept in shape on an order button", "phone.jpg", true, {76, 93}, {76, 57}},
        {"held upright", "upright.jpg", true, {100, 100}, {75, 100}},
        {"a picture that cannot be decoded small", "menu.png", false, {41, 33}, {41, 33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QLabel> box(Box(c.box.width(), c.box.height()));
        const bool shown = c.keepShape ? ShowPictureKeepingShape(box.get(), Path(c.file))
                                       : ShowPicture(box.get(), Path(c.file));
        ASSERT_TRUE(shown);
        EXPECT_EQ(box->pixmap().size(), c.shown);
    }
}

TEST_F(PictureFiles, APictureShownAgainIsNotReadAgainUnlessItsFileChanged) {
    const QString path = Path("cola.jpg");
    ASSERT_TRUE(WritePhotographLike(path, 800, 600, 4));
    std::unique_ptr<QLabel> box(Box(41, 33)), other(Box(41, 33)), larger(Box(82, 66));
    ASSERT_TRUE(ShowPicture(box.get(), path));
    const qint64 first = box->pixmap().cacheKey();
    ASSERT_TRUE(ShowPicture(other.get(), path));
    EXPECT_EQ(other->pixmap().cacheKey(), first) << "a box of the same size takes the decoded picture";
    ASSERT_TRUE(ShowPicture(larger.get(), path));
    EXPECT_EQ(larger->pixmap().size(), QSize(82, 66));

    // The shop puts another picture under the same name.
    QImage red(800, 600, QImage::Format_RGB32);
    red.fill(Qt::red);
    QFile::remove(path);
    ASSERT_TRUE(red.save(path, "JPG"));
    ASSERT_TRUE(ShowPicture(box.get(), path));
    EXPECT_NE(box->pixmap().cacheKey(), first);
    const QColor middle = box->pixmap().toImage().pixelColor(20, 16);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
}

// A file that gives no picture at its box's size is told apart from no
// file: a picture too large to decode (by its size when the file tells it),
// a header of 30000 x 30000 that no reader takes, a file that is no picture.
TEST_F(PictureFiles, AFileThatGivesNoPictureIsToldApartFromNoPicture) {
    ASSERT_TRUE(WriteOversizedBitmap(Path("poster.bmp"), 10000, 8000));
    ASSERT_TRUE(WriteOversizedBitmap(Path("huge.bmp"), 30000, 30000));
    QFile text(Path("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const struct {
        const char* name;
        QString path;
        bool unreadable, tooLarge;
        QString told;
    } cases[] = {
        {"too large", Path("poster.bmp"), true, true,
         "The picture \"" + Path("poster.bmp") +
             "\" is too large to be shown (10000 x 8000 pixels). Please choose a smaller copy of it."},
        {"30000 x 30000", Path("huge.bmp"), true, false,
         "The picture \"" + Path("huge.bmp") +
             "\" cannot be shown: it is not a picture of a kind this program reads, or it is damaged or too "
             "large. Please choose another file."},
        {"no picture in the file", Path("notes.jpg"), true, false,
         "The picture \"" + Path("notes.jpg") +
             "\" cannot be shown: it is not a picture of a kind this program reads, or it is damaged or too "
             "large. Please choose another file."},
        {"no file", Path("gone.jpg"), false, false, {}},
        {"none", "none", false, false, {}},
    };
    std::unique_ptr<QLabel> box(Box(41, 33));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxPicture read = ReadBoxPicture(c.path, box.get());
        EXPECT_TRUE(read.pixmap.isNull());
        EXPECT_EQ(read.unreadable, c.unreadable);
        EXPECT_EQ(read.tooLarge, c.tooLarge);
        if (c.unreadable) {
            EXPECT_EQ(PictureRefusedText(c.path, read), c.told);
        }
        EXPECT_FALSE(ShowPicture(box.get(), c.path));
    }
}

}  // namespace
}  // namespace qv::test
