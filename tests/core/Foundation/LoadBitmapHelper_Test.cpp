/*
 * Checks the loading of pictures from names that may start with [BUNDLE] or [Documents], into a
 * bitmap of the caller or into a new one. The fixture writes one good 6 by 3 picture and one
 * unreadable file into a temporary documents folder, and each test loads from there.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QThread>
#include <memory>

#include "Foundation/LoadBitmapHelper_Unit.h"
#include "PathsTestFolder.h"

using namespace Qt::StringLiterals;

namespace LoadBitmapHelper_Test_detail {

class TQBX_BitmapLoaderHelperTest : public testing::Test {
protected:
    void SetUp() override {
        QImage picture(6, 3, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        Png = Docs.Bundle() + u"/Immagini/x.png"_s;
        // The folder has to exist before the save, since QImage::save creates none.
        QDir().mkpath(Docs.Bundle() + u"/Immagini"_s);
        ASSERT_TRUE(picture.save(Png));
        // This file exists but holds no picture, so it covers a failed decoding, apart from the
        // case of a missing file.
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Docs.Path() + u"/bad.png"_s, "garbage"));
    }
    TTempDocumentsFolder Docs;
    QString Png;
};

TEST_F(TQBX_BitmapLoaderHelperTest, LoadInBitmapFillsOrEmptiesTheBitmap) {
    EXPECT_FALSE(TQBX_BitmapLoaderHelper::LoadInBitmap(u"[BUNDLE]/Immagini/x.png"_s, nullptr));
    QImage bitmap;
    ASSERT_TRUE(TQBX_BitmapLoaderHelper::LoadInBitmap(u" [BUNDLE]/Immagini/x.png "_s, &bitmap));
    EXPECT_EQ(bitmap.size(), QSize(6, 3));
    for (const QString& name : {u""_s, u"   "_s, u"[BUNDLE]/Immagini/none.png"_s, u"[Documents]/bad.png"_s}) {
        // The bitmap gets content again in each round, so a null image afterwards proves that the
        // failed call emptied it.
        bitmap = QImage(2, 2, QImage::Format_ARGB32_Premultiplied);
        EXPECT_FALSE(TQBX_BitmapLoaderHelper::LoadInBitmap(name, &bitmap)) << name.toStdString();
        EXPECT_TRUE(bitmap.isNull()) << name.toStdString();
        EXPECT_EQ(bitmap.size(), QSize(0, 0));
    }
}

TEST_F(TQBX_BitmapLoaderHelperTest, LoadLocalBitmapGivesANewBitmapOrNothing) {
    const auto bitmap = TQBX_BitmapLoaderHelper::LoadLocalBitmap(u"[BUNDLE]/Immagini/x.png"_s);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(6, 3));
    EXPECT_EQ(bitmap->pixel(1, 1), QColor(Qt::red).rgba());
    EXPECT_EQ(TQBX_BitmapLoaderHelper::LoadLocalBitmap(QString()), nullptr);
    EXPECT_EQ(TQBX_BitmapLoaderHelper::LoadLocalBitmap(u"[BUNDLE]/none.png"_s), nullptr);
    EXPECT_EQ(TQBX_BitmapLoaderHelper::LoadLocalBitmap(u"[Documents]/bad.png"_s), nullptr);
}

TEST_F(TQBX_BitmapLoaderHelperTest, LoadLocalBitmapWorksFromAWorkerThread) {
    std::unique_ptr<QImage> loaded;
    const QString path = Png;
    // The thread writes loaded and reads path by reference, so both are declared before the worker
    // and outlive it.
    std::unique_ptr<QThread> worker(QThread::create([&] { loaded = TQBX_BitmapLoaderHelper::LoadLocalBitmap(path); }));
    worker->start();
    // The wait has a limit so that a hang fails the test, and loaded may be read only after it has
    // succeeded.
    ASSERT_TRUE(worker->wait(calvexa_test::kHangMs));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size(), QSize(6, 3));
}

}  // namespace
