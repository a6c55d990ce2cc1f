// The pictures of the package parts list: the name row and the price row show the bundle's own.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "TestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoPartiDelModello_Nuovo_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Pacchetti_ElencoParti_Immagini_Test_detail {

// Unpacks the bundle into a temporary folder, checks that the two picture files load, and then
// waits for the parts list to show a visible picture in the name row and in the price row.
TEST(PackagePartsListPictures, TheNameAndPriceRowsShowTheirBundlePictures) {
    // Qt needs its application object before any widget is made, and this test has no fixture to
    // see to it.
    calvexa_test::EnsureApp();
    TTempDocumentsFolder cartella;
    // Has to come before the list is filled, since the pictures are read as files from the
    // unpacked bundle.
    ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
    for (const TImmagineNelBundle_Enum quale : {TImmagineNelBundle_Enum::inbPacchetti_Nome, TImmagineNelBundle_Enum::inbPacchetti_Prezzo}) {
        const QString file = TCalvexaPathHelper::GetFilePathAndName_Immagine(quale);
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
    }

    TPacchetto p;
    p.SetPacchettoId(u"{PK}"_s);
    p.SetNome(u"Standard"_s);
    auto host = std::make_unique<QWidget>();
    host->resize(600, 300);
    auto* lista = new TFrame_Pacchetti_ElencoPartiDelModello_Nuovo(host.get());
    lista->setGeometry(host->rect());
    host->show();
    lista->Aggiorna(&p, true);
    // Finds a row by its text, or null while there is none.
    const auto riga = [&](const QString& a_testo) -> TQBX_ListViewItem* {
        for (int i = 0; i < lista->LvElenco()->Count(); ++i)
            if (lista->LvElenco()->Item(i)->Text() == a_testo) return lista->LvElenco()->Item(i);
        return nullptr;
    };
    // The text ids of the two rows. Going through the translation table keeps the test independent
    // of the wording.
    for (const int32_t testo : {328, 338}) {
        TQBX_ListViewItem* r = nullptr;
        // The picture may arrive after the row, so both are awaited. The lambda leaves the row in
        // r, which is not null once this has passed.
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return (r = riga(TTraduci::Id(testo))) && !r->Bitmap().isNull(); }))
            << TTraduci::Id(testo).toStdString();
        // A drawn picture, not an empty square.
        const QImage img = r->Bitmap().convertToFormat(QImage::Format_ARGB32);
        // A fully transparent image is not null either, so one pixel more than half opaque is
        // looked for; both loops stop at the first.
        bool disegnata = false;
        for (int y = 0; y < img.height() && !disegnata; ++y)
            for (int x = 0; x < img.width() && !disegnata; ++x) disegnata = qAlpha(img.pixel(x, y)) > 128;
        EXPECT_TRUE(disegnata);
    }
    kit_test::SalvaPng(host.get(), u"package_parts_list"_s);
    // Called while the host, which owns the list, is still alive.
    lista->PrimaDiChiamareFree();
}

}  // namespace Frame_Pacchetti_ElencoParti_Immagini_Test_detail
