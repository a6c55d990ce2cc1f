/*
 * Fills a purchase with nine rows, shows the list frame over it and compares the texts, colours
 * and order of the list items with literal Italian strings. The fixture hangs two callbacks on the
 * frame, one collecting the numbers of opened rows and one those of chosen spots, so a tap is
 * judged by which list grew. Reports arrive after the tap, so the tests run the event loop for 150
 * ms before reading those lists. A row changed directly in the purchase shows up once
 * AggiornaIlListView has run again.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "TestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ElencoRighe_Test_detail {

using TElenco = TFrame_POS_Documento_ElencoRighe_v02feb2017;

// Does nothing unless CALVEXA_SCREENSHOT_DIR is set, so ordinary runs neither wait nor write
// files. QPixmap::save does not create the directory, so it has to exist beforehand.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    QTest::qWait(30);  // the list lays its items out on the next turn of the event loop
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// Builds one purchase row and hands it to a_acq, which takes ownership; the returned pointer is
// only borrowed. A child names its spot through a_parent, the progressive number of that spot, and
// 0 means no parent. The total is stored as given, not computed: Lettino passes 3 x 5 x 7 days =
// 105 by hand.
TAcquisti_RowModel* Riga(TPOS_Acquisto& a_acq, TModelType a_tipo, int32_t a_num, int32_t a_parent,
                         const QString& a_nome, int32_t a_qta, int64_t a_unitario, int64_t a_totale, int32_t a_gg) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = a_tipo;
    r->ModelId = u"{M"_s + QString::number(a_num) + u"}"_s;
    r->Nome = a_nome;
    r->NumeroProgressivoDiInserimento = a_num;
    r->Parent_NumeroProgressivoDiInserimento = a_parent;
    r->Qta = a_qta;
    r->PrezzoUnitario = Currency::FromInt64(a_unitario);
    r->PrezzoTotale = Currency::FromInt64(a_totale);
    r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
    r->DataDa = DateTimeCore::EncodeDate(2024, 7, 10);
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
    // Taken before the move, because r is empty after it.
    TAcquisti_RowModel* raw = r.get();
    a_acq.Add(std::move(r));
    return raw;
}

class ElencoRighe : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // The expected strings use the decimal comma, as in "20,00 €", so the result must not
        // depend on the locale of the machine.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // Inserted out of display order on purpose: resources before their package.
        Posto1 = Riga(Acq, TModelTypes::Posto, 1, 0, u"Num. 12 , fila listino: 1"_s, 1, 20, 140, 7);
        Riga(Acq, TModelTypes::Risorsa, 3, 1, u"Lettino"_s, 3, 5, 105, 7);
        Riga(Acq, TModelTypes::Pacchetto, 2, 1, u"Ombrellone + 2 lettini"_s, 1, 0, 0, 7);
        Riga(Acq, TModelTypes::Risorsa, 4, 1, u"Sdraio"_s, 1, 4, 28, 7);
        Posto5 = Riga(Acq, TModelTypes::Posto, 5, 0, u"Num. 13"_s, 1, 30, 30, 1);
        Riga(Acq, TModelTypes::Pacchetto, 6, 5, u"Selezionare un pacchetto"_s, 1, 0, 0, 1);
        Riga(Acq, TModelTypes::Risorsa, 7, 5, u"Cassaforte"_s, 1, 3, 3, 1);
        Riga(Acq, TModelTypes::Risorsa, 8, 5, u"Telo"_s, 1, 2, 2, 1);
        Articolo = Riga(Acq, TModelTypes::NonSpecificato, 9, 0, u"Acqua"_s, 1, 2, 2, 1);
        // Replaces the daily unit set by Riga; this is what turns the price line of the article
        // into "2,00 € prezzo fisso".
        Articolo->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Pezzo;
        E = std::make_unique<TElenco>();
        E->resize(420, 700);
        // The frame gets a plain pointer to the purchase of the fixture and does not own it.
        E->FRowModelList = &Acq;
        E->FOnClickSuRiga = [this](TAcquisti_RowModel* a_r) { Righe.append(a_r->NumeroProgressivoDiInserimento); };
        E->FOnClickSuRowHeader = [this](int32_t a_n) { Posti.append(a_n); };
        E->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(E.get()));
        E->AggiornaIlListView(false);
    }
    // Flattens the list into one string per item: headers get the prefix "H:", rows keep just the
    // part before the first line break. "Num. 13\n30,00 €" becomes "Num. 13", so order can be
    // checked apart from prices.
    QStringList Voci() const {
        QStringList out;
        for (int i = 0; i < E->lv->Count(); ++i) {
            TQBX_ListViewItem* it = E->lv->Item(i);
            out << (it->IsHeaderOrFooter() ? u"H:"_s + it->Text() : it->Text().section(u'\n', 0, 0));
        }
        return out;
    }
    // Finds a row by the view model id kept in its Tag and returns -1 when it is not listed.
    // Headers are skipped because they carry ids of their own, counted 1 and 2 here, which could
    // equal the id of a row.
    int Indice(int32_t a_vmId) const {
        for (int i = 0; i < E->lv->Count(); ++i)
            if (!E->lv->Item(i)->IsHeaderOrFooter() && E->lv->Item(i)->Tag() == a_vmId) return i;
        return -1;
    }
    // Clicks at a_x in viewport coordinates, at mid height of the item. It does not scroll, so the
    // item must already be visible; the fixture makes the frame 700 high.
    void TapSu(int a_index, int a_x) {
        const QRect r = E->lv->visualRect(E->lv->Items()->index(a_index, 0));
        QTest::mouseClick(E->lv->viewport(), Qt::LeftButton, {}, QPoint(a_x, r.center().y()));
    }

    TPOS_Acquisto Acq;
    TAcquisti_RowModel* Posto1 = nullptr;
    TAcquisti_RowModel* Posto5 = nullptr;
    TAcquisti_RowModel* Articolo = nullptr;
    // Declared after Acq and therefore destroyed before it, so the frame does not outlive the
    // purchase it points to.
    std::unique_ptr<TElenco> E;
    QList<int32_t> Righe;
    QList<int32_t> Posti;
};

TEST_F(ElencoRighe, SpotsUnderTheirHeadersThenPackageThenResourcesThenTheArticle) {
    EXPECT_EQ(Voci(), (QStringList{u"H:POSTO"_s, u"Num. 12 , fila listino: 1"_s, u"Ombrellone + 2 lettini"_s,
                                   u"Qtà 3 x  Lettino"_s, u"Sdraio"_s, u"H:POSTO"_s, u"Num. 13"_s,
                                   u"Selezionare un pacchetto"_s, u"Cassaforte"_s, u"Telo"_s, u"Acqua"_s}));
    // The multiplication is written out for 7 days; the spot below, bought for 1 day, shows the
    // bare price.
    EXPECT_EQ(E->lv->Item(1)->Text(), u"Num. 12 , fila listino: 1\n20,00 € x 7 gg = 140,00 €"_s);
    EXPECT_EQ(E->lv->Item(6)->Text(), u"Num. 13\n30,00 €"_s);
    EXPECT_EQ(E->lv->Item(10)->Text(), u"Acqua\n2,00 € prezzo fisso"_s);
    EXPECT_EQ(E->lv->Item(2)->Text(), u"Ombrellone + 2 lettini"_s);  // a package has no price line
    // Maps the id of a header to the progressive number of its spot: the second header leads to
    // spot 5, not to 2.
    EXPECT_EQ(E->Dict_HeaderRowVmId_RowNumProgr().value(1), 1);
    EXPECT_EQ(E->Dict_HeaderRowVmId_RowNumProgr().value(2), 5);
    Grab(E.get(), u"ElencoRighe_DuePosti"_s);
}

TEST_F(ElencoRighe, ChosenSpotHeaderIsBoldYellowAndSaysAddsHere) {
    E->SetCellaId_PostoSelezionato_DallEsterno(u"{M5}"_s, 5, Posto5->ViewModelId());
    // An assertion that stops the test, since the next lines dereference item 5. Reading through
    // value() gives an empty string if the list is too short.
    ASSERT_EQ(Voci().value(5), u"H:POSTO (Aggiunge qui)"_s);
    EXPECT_EQ(E->lv->Item(5)->TextObject().Color, 0xFFFFFF00u);
    EXPECT_TRUE(E->lv->Item(5)->TextObject().Bold);
    EXPECT_EQ(Voci().value(0), u"H:POSTO"_s);
    EXPECT_EQ(E->lv->Item(0)->TextObject().Color, 0xFFFFFFFFu);
    Grab(E.get(), u"ElencoRighe_PostoScelto"_s);
    // An empty id with zeros withdraws the choice, and the header goes back to white and its plain
    // text.
    E->SetCellaId_PostoSelezionato_DallEsterno(QString(), 0, 0);
    EXPECT_EQ(Voci().value(5), u"H:POSTO"_s);
    EXPECT_EQ(E->lv->Item(5)->TextObject().Color, 0xFFFFFFFFu);
}

// One tap on a spot row: the x position and whether it should choose the spot (true) or open the
// row (false).
struct TTapCaso {
    int X;
    bool ScegliePosto;
};

class ElencoRigheTap : public ElencoRighe, public ::testing::WithParamInterface<TTapCaso> {};

TEST_P(ElencoRigheTap, LeftOfTwoHundredPointsChoosesTheSpotElseOpensTheRow) {
    const int i = Indice(Posto1->ViewModelId());
    ASSERT_GE(i, 0);
    TapSu(i, GetParam().X);
    QTest::qWait(150);
    if (GetParam().ScegliePosto) {
        EXPECT_EQ(Posti, QList<int32_t>{1});
        EXPECT_TRUE(Righe.isEmpty());
    } else {
        EXPECT_EQ(Righe, QList<int32_t>{1});
        EXPECT_TRUE(Posti.isEmpty());
    }
    EXPECT_FALSE(E->GestioneRigaInCorso());
}

// The two sides of the border: 199 still chooses the spot, 200 already opens the row.
INSTANTIATE_TEST_SUITE_P(Bordo, ElencoRigheTap, ::testing::Values(TTapCaso{199, true}, TTapCaso{200, false}));

TEST_F(ElencoRighe, ResourceRowOpensAnywhereAndHeaderChoosesItsSpot) {
    // At x = 20 a spot row would choose its spot; the article has none, so the row opens.
    TapSu(Indice(Articolo->ViewModelId()), 20);
    QTest::qWait(150);
    EXPECT_EQ(Righe, QList<int32_t>{9});
    TapSu(5, 300);  // the second header
    QTest::qWait(150);
    EXPECT_EQ(Posti, QList<int32_t>{5});
}

TEST_F(ElencoRighe, SecondTapWhileTheFirstIsPendingIsIgnored) {
    TapSu(Indice(Articolo->ViewModelId()), 300);
    // Sent with no wait in between, so the report of the first tap is still pending. The header
    // tap must be dropped, not queued, which is why Posti stays empty after the wait.
    TapSu(0, 300);
    QTest::qWait(150);
    EXPECT_EQ(Righe, QList<int32_t>{9});
    EXPECT_TRUE(Posti.isEmpty());
}

TEST_F(ElencoRighe, HostThatRaisesStillReleasesTheGuard) {
    // The exception is thrown while the event loop runs in qWait. The guard must be down
    // afterwards even though the callback never returned normally.
    E->FOnClickSuRiga = [](TAcquisti_RowModel*) { throw std::runtime_error("host"); };
    TapSu(Indice(Articolo->ViewModelId()), 300);
    QTest::qWait(150);
    EXPECT_FALSE(E->GestioneRigaInCorso());
}

TEST_F(ElencoRighe, DeletedRowsAreNotShown) {
    const int32_t vm = Articolo->ViewModelId();
    E->Elimina_SenzaConferma({vm, 0});
    // The row object stays in the purchase, only flagged, so Articolo can still be read after the
    // deletion.
    EXPECT_TRUE(Articolo->IsDeleted);
    EXPECT_EQ(Indice(vm), -1);
    // Eleven items before, two headers and nine rows, less the article.
    EXPECT_EQ(E->lv->Count(), 10);
}

TEST_F(ElencoRighe, ExistingSpotShowsItsHeaderAndNoPrice) {
    Posto1->SOLO_IN_MEMORIA_PostoEsistenteDaEditare = true;
    E->AggiornaIlListView(false);
    EXPECT_EQ(Voci().value(0), u"H:POSTO ESISTENTE"_s);
    // The price drawable is still there but empty, so the check is on its text and not on its
    // absence.
    TQBX_ListItemText* prezzo = E->lv->Item(1)->FindDrawable(u"aa"_s);
    ASSERT_NE(prezzo, nullptr);
    EXPECT_EQ(prezzo->Text, QString());
}

TEST_F(ElencoRighe, ClearForgetsThePurchase) {
    E->Clear();
    EXPECT_EQ(E->lv->Count(), 0);
    EXPECT_EQ(E->FRowModelList, nullptr);
    // A refresh with no purchase set must cope with the null pointer and leave the list empty.
    E->AggiornaIlListView(false);
    EXPECT_EQ(E->lv->Count(), 0);
}

}  // namespace Frame_ElencoRighe_Test_detail
