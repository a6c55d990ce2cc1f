/*
 * Exercises the attachment that a mail data object makes from a picture. AggiungiImmagine writes
 * the image into the private temporary folder and records its path in Attachment, and
 * DeleteAttachment removes the file and clears that path. The tests write real files, so they end
 * by deleting what they attached.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include "Modelli/Base/SendEMail_Data_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"

using namespace Qt::StringLiterals;

namespace SendEMail_Data_Test_detail {

QImage Immagine(QRgb a_colore) {
    QImage i(8, 6, QImage::Format_ARGB32);
    i.fill(a_colore);
    return i;
}

TEST(SendEMail_Data, APictureBecomesTheAttachmentInThePrivateFolder) {
    calvexa_test::EnsureApp();
    struct Caso {
        const char16_t* nome;
        const char16_t* file;
    };
    // A name without an extension gets .png, while a known image extension is kept.
    for (const Caso& c : {Caso{u"booking_A1", u"booking_A1.png"}, Caso{u"mappa.bmp", u"mappa.bmp"}}) {
        TSendEMail_Data d;
        const QImage img = Immagine(qRgb(200, 10, 10));
        ASSERT_TRUE(d.AggiungiImmagine(&img, QString::fromUtf16(c.nome)));
        EXPECT_EQ(QFileInfo(d.Attachment).fileName(), QString::fromUtf16(c.file));
        EXPECT_EQ(QFileInfo(d.Attachment).absolutePath(), QFileInfo(TCartellaTemporaneaPrivata::Percorso()).absoluteFilePath());
        EXPECT_TRUE(d.AttachmentExists());
        EXPECT_FALSE(QImage(d.Attachment).isNull());
        d.DeleteAttachment();
        EXPECT_FALSE(d.AttachmentExists());
        EXPECT_TRUE(d.Attachment.isEmpty());
    }
}

TEST(SendEMail_Data, ASecondPictureOfTheSameNameReplacesTheFirst) {
    calvexa_test::EnsureApp();
    TSendEMail_Data d;
    const QImage rosso = Immagine(qRgb(255, 0, 0)), blu = Immagine(qRgb(0, 0, 255));
    ASSERT_TRUE(d.AggiungiImmagine(&rosso, u"stessa"_s));
    const QString primo = d.Attachment;
    ASSERT_TRUE(d.AggiungiImmagine(&blu, u"stessa"_s));
    // Path and pixel are checked together: the same path alone would also pass if the second save
    // had been skipped.
    EXPECT_EQ(d.Attachment, primo);
    EXPECT_EQ(QImage(d.Attachment).pixel(0, 0), qRgb(0, 0, 255));
    d.DeleteAttachment();
}

TEST(SendEMail_Data, BadInputsLeaveTheAttachmentAsItWas) {
    calvexa_test::EnsureApp();
    TSendEMail_Data d;
    const QImage img = Immagine(qRgb(1, 2, 3));
    ASSERT_TRUE(d.AggiungiImmagine(&img, u"primo"_s));
    const QString prima = d.Attachment;
    const QImage vuota;
    EXPECT_FALSE(d.AggiungiImmagine(nullptr, u"x"_s));
    EXPECT_FALSE(d.AggiungiImmagine(&vuota, u"x"_s));
    EXPECT_FALSE(d.AggiungiImmagine(&img, QString()));
    // A name that climbs out of the private folder is refused, not trimmed to its last part.
    EXPECT_FALSE(d.AggiungiImmagine(&img, u"../fuori"_s));
    EXPECT_FALSE(d.AggiungiImmagine(&img, u"nome.formato_sconosciuto"_s));
    EXPECT_EQ(d.Attachment, prima);
    EXPECT_TRUE(d.AttachmentExists());
    d.DeleteAttachment();
    TSendEMail_Data nessuno;
    EXPECT_FALSE(nessuno.AttachmentExists());
    // Deleting when nothing was attached has to be harmless.
    nessuno.DeleteAttachment();
}

}  // namespace SendEMail_Data_Test_detail
