/*
 * Checks what is reported about a picture file, and that a delayed action runs later from the
 * event loop. The picture tests build their files in a temporary folder and read everything from
 * the finished info object. The delay test has to pump events itself, since no event loop is
 * running inside a test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "Foundation/TEseguiAzioneConRitardo_Unit.h"
#include "Foundation/TQBX_ReadImageInfo_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_ReadImageInfo_Test_detail {

TEST(TQBX_ReadImageInfo, AMissingFile) {
    QTemporaryDir dir;
    const TQBX_ReadImageInfo info(dir.path() + u"/none.png"_s, true);
    EXPECT_FALSE(info.FileExists());
    EXPECT_EQ(info.DescrizioneBreve(), u"ERR! Not exists."_s);
    EXPECT_EQ(info.BitmapWidth(), 0);
    EXPECT_EQ(info.BitmapHeight(), 0);
    EXPECT_FALSE(info.BitmapLoaded());
    // The name is taken from the path, so it is known even when the file is not there.
    EXPECT_EQ(info.NomeDelFile(), u"none.png"_s);
}

TEST(TQBX_ReadImageInfo, APictureWithOrWithoutKeepingTheBitmap) {
    QTemporaryDir dir;
    const QString png = dir.path() + u"/foto.png"_s;
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(png));
    const TQBX_ReadImageInfo info(png, false);
    EXPECT_TRUE(info.FileExists());
    EXPECT_TRUE(info.BitmapLoaded());
    EXPECT_EQ(info.DescrizioneBreve(), u"640 x 480"_s);
    // A null Bitmap() does not mean that loading failed: with false as second argument the size is
    // read but the picture is not kept. BitmapLoaded() tells the two apart.
    EXPECT_EQ(info.Bitmap(), nullptr);
    EXPECT_EQ(info.NomeDelFile(), u"foto.png"_s);
    const TQBX_ReadImageInfo kept(png, true);
    ASSERT_NE(kept.Bitmap(), nullptr);
    EXPECT_EQ(kept.Bitmap()->size(), QSize(640, 480));
}

TEST(TQBX_ReadImageInfo, AFileThatIsNoPictureAndAnEmptyPath) {
    QTemporaryDir dir;
    const QString bad = dir.path() + u"/bad.jpg"_s;
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("garbage");
    // Closing flushes the bytes, so the reader finds a file with content that is no picture.
    f.close();
    const TQBX_ReadImageInfo info(bad, true);
    EXPECT_TRUE(info.FileExists());
    EXPECT_FALSE(info.BitmapLoaded());
    EXPECT_EQ(info.DescrizioneBreve(), u"ERR! Load."_s);
    EXPECT_EQ(info.Bitmap(), nullptr);
    // A path of blanks counts as no path, which gives an empty description instead of an error
    // text.
    const TQBX_ReadImageInfo empty(u"  "_s, true);
    EXPECT_FALSE(empty.FileExists());
    EXPECT_TRUE(empty.DescrizioneBreve().isEmpty());
    EXPECT_TRUE(empty.NomeDelFile().isEmpty());
}

TEST(TEseguiAzioneConRitardo, RunsLaterOnTheMainThread) {
    bool ran = false;
    TEseguiAzioneConRitardo::Esegui(
        10, [&] { ran = true; }, u"test"_s);
    EXPECT_FALSE(ran);  // never inside the call
    QElapsedTimer t;
    // The wait ends as soon as the action has run; the time limit keeps a lost action from hanging
    // the test run.
    t.start();
    while (!ran && t.elapsed() < calvexa_test::kHangMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(ran);
    int count = 0;
    TEseguiAzioneConRitardo::Esegui(
        10, [&] { ++count; }, false);
    t.start();
    while (count == 0 && t.elapsed() < calvexa_test::kHangMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Exactly 1 also catches an action that fires twice within one round of events.
    EXPECT_EQ(count, 1);
}

}  // namespace
