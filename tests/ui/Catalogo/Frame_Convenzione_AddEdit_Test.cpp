// The agreements' catalogue: the list by start date, the card on a copy, its refusals and the
// writes through the list's repository.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QThreadPool>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "UI/Catalogo/Frame_Convenzione_AddEdit_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Convenzione_AddEdit_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Gives each test its own agreements file with two entries, Italian number and date formats, and a
// scripted dialog that records questions and messages and answers with Risposta. The saved locale
// and the temporary folder are members, so they are ready before SetUp changes the default locale
// and writes the file.
class CatalogoConvenzioni : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        TConvenzioni list;
        const auto add = [&](const QString& id, const QString& nome, TDateTime da, TDateTime a) {
            auto c = std::make_unique<TConvenzione>();
            c->SetConvenzioneId(id);
            c->SetNome(nome);
            c->SetPerc(Currency(10));
            c->SetStato(kConvenzione_Stato_Attiva);
            c->SetDataDa(da);
            c->SetDataA(a);
            c->SetTelefono(u"0541 1"_s);
            (void)list.Add(std::move(c));
        };
        // Added in the reverse of their start dates, July before June, so a list shown in file
        // order would fail the sorting check.
        add(u"C1"_s, u"Hotel Mare"_s, DateTimeCore::EncodeDate(2024, 7, 1), DateTimeCore::EncodeDate(2024, 8, 31));
        // An end of 0 means no end date; the save test ticks the end date's box on this agreement
        // before setting one.
        add(u"C2"_s, u"Camping Sole"_s, DateTimeCore::EncodeDate(2024, 6, 1), 0);
        // Must come before a view is created, since the tests expect the view to show these two
        // agreements.
        ASSERT_TRUE(TCalvexa_Convenzioni_JsonWriter::Salva(&list));
    }
    void TearDown() override {
        // Work still in the global pool must finish while the dialog is installed and the
        // temporary folder exists; the folder goes only when the fixture's members are destroyed,
        // after this method.
        QThreadPool::globalInstance()->waitForDone();
        TDialogService::Install(nullptr);
        QLocale::setDefault(FLocale);
    }
    static QString File() { return TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false); }
    // Count() also covers headers and footers, so these are skipped to leave the agreements' rows
    // alone, in display order.
    static QStringList Righe(TQBX_ListView* a_lv) {
        QStringList out;
        for (int i = 0; i < a_lv->Count(); ++i)
            if (!a_lv->Item(i)->IsHeaderOrFooter()) out << a_lv->Item(i)->Text();
        return out;
    }
    // The returned host becomes the view's parent and so its owner: when the host is destroyed the
    // view goes too, and the raw pointers the tests hold to the view and its card end with it. The
    // view is attached before show() so that it appears together with the host.
    static std::unique_ptr<QWidget> Ospite(QWidget* a_view) {
        auto host = std::make_unique<QWidget>();
        host->resize(420, 680);
        a_view->setParent(host.get());
        a_view->setGeometry(host->rect());
        host->show();
        return host;
    }
    // Null when no card exists or when the view inside is of another type.
    static TFrame_Convenzione_AddEdit* Scheda(TFrame_ElencoBasePerAddEdit* a_v) {
        return qobject_cast<TFrame_Convenzione_AddEdit*>(a_v->AddEditView());
    }
    // Opens the card of the agreement with that id. The list works with view model ids, so the
    // model's id is translated first, and a row click still in progress is waited for. Returns
    // null if the row is missing or the card is refused, hence the callers' ASSERT on the result.
    TFrame_Convenzione_AddEdit* Apri(TFrame_ElencoBasePerAddEdit* a_v, const QString& a_id) {
        EXPECT_TRUE(AttendiFinche([&] { return !a_v->RowClickInCorso(); }));
        const TListView_Row_ViewModel_Base* vm = a_v->VMList()->Find_ByModelId(a_id);
        EXPECT_TRUE(vm);
        if (!vm || !a_v->ApriAddEditView(vm->ViewModelId())) return nullptr;
        TFrame_Convenzione_AddEdit* e = Scheda(a_v);
        EXPECT_TRUE(e && AttendiFinche([&] { return e->isVisible(); }));
        return e;
    }

    QLocale FLocale;  // the default before the test
    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};

}  // namespace

TEST_F(CatalogoConvenzioni, CancelAsksAndLeavesTheAgreementAsItWas) {
    TFrame_ElencoBasePerAddEdit* v = TView_Convenzioni::CreateView(nullptr);
    auto host = Ospite(v);
    // These two calls take the view through its opening without a real animation; the callback is
    // empty because nothing waits for it.
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();
    // By start date.
    EXPECT_EQ(Righe(v->LvElenco()), (QStringList{u"Camping Sole"_s, u"Hotel Mare"_s}));
    kit_test::SalvaPng(host.get(), u"convenzioni_elenco"_s);

    const QByteArray file = TTempDocumentsFolder::ReadFile(File());
    auto* modello = static_cast<TConvenzioni*>(v->Modelli());
    // Serialises the one agreement to text, so that a single comparison at the end covers every
    // field the writer puts out. The list takes ownership of what is added, so it gets a clone and
    // the model keeps its own object.
    const QString prima = [&] {
        TConvenzioni uno;
        (void)uno.Add(modello->Find(u"C1"_s)->DeepClone());
        return TCalvexa_Convenzioni_JsonWriter::Scrivi(&uno);
    }();

    TFrame_Convenzione_AddEdit* e = Apri(v, u"C1"_s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->EdtNome()->text(), u"Hotel Mare"_s);
    EXPECT_EQ(e->EdtPerc()->text(), u"10 %"_s);
    EXPECT_TRUE(e->ChkDataDa()->isChecked());
    EXPECT_EQ(e->DateEditDA()->date(), QDate(2024, 7, 1));
    EXPECT_EQ(e->CbStato()->currentText(), u"Attiva"_s);
    EXPECT_TRUE(e->EdtPerc()->isEnabled());
    for (int i = 0; i < 3; ++i) {
        e->Tc()->setCurrentIndex(i);
        kit_test::SalvaPng(e, u"convenzione_scheda_%1"_s.arg(i));
    }
    e->Tc()->setCurrentIndex(0);

    // A suspended agreement has no discount or period to edit.
    e->CbStato()->setCurrentIndex(e->CbStato()->findData(kConvenzione_Stato_Sospesa));
    EXPECT_FALSE(e->EdtPerc()->isEnabled());
    EXPECT_FALSE(e->DateEditDA()->isEnabled());
    EXPECT_FALSE(e->DateEditA()->isEnabled());
    e->EdtNome()->setText(u"Altro nome"_s);
    e->EdtTelefono()->setText(u"999"_s);
    e->MemoFiscaleNote()->setPlainText(QString(300, u'n'));
    // 300 characters go in and 255 stay: the note is cut in the editor itself, before any save.
    EXPECT_EQ(e->MemoFiscaleNote()->toPlainText().size(), 255);

    // No: the card stays with the edits in place.
    FDialogo->Risposta = false;
    e->sbtnAnnullaClick();
    // The question alone is not enough to go on: a press made while the button's action is still
    // running is ignored, so the second Cancel below would be lost.
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Domande.isEmpty() && !e->PulsanteIndietroInCorso(); }));
    EXPECT_EQ(FDialogo->Domande.last(), u"Si desidera chiudere la scheda senza salvare ?"_s);
    EXPECT_TRUE(v->AddEditViewAperta());
    EXPECT_EQ(e->EdtNome()->text(), u"Altro nome"_s);

    FDialogo->Risposta = true;
    e->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    TConvenzioni uno;
    (void)uno.Add(modello->Find(u"C1"_s)->DeepClone());
    EXPECT_EQ(TCalvexa_Convenzioni_JsonWriter::Scrivi(&uno), prima);
    // Comparing the raw bytes also rules out a rewrite of the file with altered content on Cancel.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(File()), file);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // Called while the host is still alive, before the end of the test deletes the view along with
    // it.
    v->PrimaDiChiamareFree();
}

// Two faults are entered at once to show that a refusal gathers them into one numbered message and
// keeps the card open. Corrected values are then saved, and the file is read back from disk
// instead of trusting the view's own list.
TEST_F(CatalogoConvenzioni, SaveRefusesWithTheNumberedTextsAndWritesThroughTheList) {
    TFrame_ElencoBasePerAddEdit* v = TView_Convenzioni::CreateView(nullptr);
    auto host = Ospite(v);
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();

    TFrame_Convenzione_AddEdit* e = Apri(v, u"C2"_s);
    ASSERT_TRUE(e);
    // Differs from C1's name only in its capitals, so the check for a name in use must ignore
    // case.
    e->EdtNome()->setText(u"HOTEL MARE"_s);
    e->EdtPerc()->setText(u"150"_s);
    // On this card the back button is the one that saves; sbtnAnnullaClick is the way out without
    // saving.
    e->sbtnIndietroClick();
    e->sbtnIndietroClick();  // the second press is ignored
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty() && !e->PulsanteIndietroInCorso(); }));
    // Exactly one message shows that the second press started no second check.
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_TRUE(FDialogo->Messaggi.last().endsWith(
        u"1) Lo sconto deve essere un numero compreso tra 0 e 100.\n2) Il nome della convenzione è già utilizzato.\n"_s))
        << FDialogo->Messaggi.last().toStdString();
    EXPECT_TRUE(v->AddEditViewAperta());

    e->EdtNome()->setText(u"Camping Sole e Luna"_s);
    // A decimal comma and a percent sign must both be accepted; the value is read back below as 12
    // units and 5000 ten-thousandths, that is 12.5.
    e->EdtPerc()->setText(u"12,5%"_s);
    e->ChkDataA()->setChecked(true);
    e->DateEditA()->setDate(QDate(2024, 5, 1));  // before the start: the start follows
    // The start was 1 June 2024. An end of 1 May would make the period run backwards, so the start
    // moves to the same day and the period is one day long.
    EXPECT_EQ(e->DateEditDA()->date(), QDate(2024, 5, 1));
    e->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    std::unique_ptr<TConvenzioni> letti = TCalvexa_Convenzioni_JsonReader::Carica();
    ASSERT_TRUE(letti);
    const TConvenzione* c2 = letti->Find(u"C2"_s);
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->Nome(), u"Camping Sole e Luna"_s);
    EXPECT_EQ(c2->Perc(), Currency::FromUnitsAndTenThousandths(12, 5000));
    EXPECT_EQ(c2->GiornoDa(), int64_t(DateTimeCore::EncodeDate(2024, 5, 1)));
    EXPECT_EQ(c2->GiornoA(), int64_t(DateTimeCore::EncodeDate(2024, 5, 1)));
    // The telephone was not touched on the card and must survive the save.
    EXPECT_EQ(c2->Telefono(), u"0541 1"_s);

    // A new agreement is written with the list.
    ASSERT_TRUE(AttendiFinche([&] { return !v->RowClickInCorso(); }));
    // A positive result means the row was added and its card is opening.
    const int32_t nuovo = v->AggiungiRiga();
    ASSERT_GT(nuovo, 0);
    // Fetched again, because the earlier pointer belongs to the card of an edit that is already
    // closed.
    e = Scheda(v);
    ASSERT_TRUE(e && AttendiFinche([&] { return e->isVisible(); }));
    e->EdtNome()->setText(u"Circolo Vela"_s);
    e->EdtPerc()->setText(u"5"_s);
    // The state is chosen only when the new card starts without one.
    if (e->CbStato()->currentIndex() < 0) e->CbStato()->setCurrentIndex(0);
    e->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    letti = TCalvexa_Convenzioni_JsonReader::Carica();
    // The two agreements of SetUp plus the new one.
    ASSERT_EQ(letti->Count(), 3);
    EXPECT_EQ(Righe(v->LvElenco()).size(), 3);
    // The list as the operator sees it once the card has slid out.
    ASSERT_TRUE(AttendiFinche([&] { return !Scheda(v) || !Scheda(v)->isVisible(); }));
    kit_test::SalvaPng(host.get(), u"convenzioni_elenco_dopo"_s);
    v->PrimaDiChiamareFree();
}

}  // namespace Frame_Convenzione_AddEdit_Test_detail
