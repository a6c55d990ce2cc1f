#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QTest>

#include "../../core/Modelli/GridEditor/GridEditorFixture.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include <QLocale>
#include "DialogoScriptato.h"
#include "GridEditor/Frame_GridEditor_Pannelli_Unit.h"
#include "GridEditor/Frame_GridEditor_SchedaCella_Unit.h"
#include "GridEditor/Frame_Layout_GridEditor_SchedaSpiaggia_Unit.h"
#include "GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "TCalvexa_Topologia_JsonWriter_Unit.h"
#include "TestSupport.h"
#include <QFile>

using namespace Qt::StringLiterals;
namespace F = GridEditorFixture;

namespace Frame_Layout_GridEditor_Test_detail {

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

QStringList Testi(const QList<QPushButton*>& a_buttons) {
    QStringList out;
    for (const QPushButton* b : a_buttons) out << b->text();
    return out;
}

class GridEditorFrame : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The icon sets' pictures, as the bundle holds them.
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
        topologia = F::CreaTopologia();
        frame = std::make_unique<TFrame_Layout_GridEditor>();
        frame->resize(1100, 720);
        frame->FOnViewClose = [this](bool a_salvato) { chiusure << a_salvato; };
    }
    void TearDown() override {
        frame->PrimaDiChiamareFree();
        frame.reset();
        TDialogService::Install(previousDialog);
    }
    void Apri(const QString& a_id) {
        (void)frame->ImpostaSpiaggiaId(topologia.get(), a_id);
        frame->PreparaPerAnimazioneDiIngresso();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->AnimazioneDiAperturaTerminata();
    }
    QPoint CentroCella(int a_col, int a_row) {
        auto* g = frame->GridScroll()->widget();
        const int cw = static_cast<TGridEditor_GrigliaWidget*>(g)->ColWidth();
        const int rh = static_cast<TGridEditor_GrigliaWidget*>(g)->RowHeight();
        return {a_col * cw + cw / 2, TGridEditor_GrigliaWidget::kHeaderHeight + a_row * rh + rh / 2};
    }

    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
    std::unique_ptr<TTopologia> topologia;
    std::unique_ptr<TFrame_Layout_GridEditor> frame;
    QList<bool> chiusure;
};

TEST_F(GridEditorFrame, ALoadedBeachWithTogglesModesAndZoom) {
    Apri(F::kSpiaggiaId);
    EXPECT_EQ(frame->TitoloTesto(), u"Rappresentazione grafica\nL  |  Lido"_s);
    EXPECT_EQ(Testi(frame->PulsantiBarra()), (QStringList{u"Codice"_s, u"Griglia"_s, u"Modo"_s}));
    Grab(frame.get(), u"grid_editor_loaded"_s);
    frame->ImpostaToggle_Codice(true);
    frame->ImpostaToggle_Griglia(true);
    Grab(frame.get(), u"grid_editor_toggles_code_grid"_s);
    frame->ImpostaToggle_Modo(true);
    Grab(frame.get(), u"grid_editor_toggles_all"_s);
    frame->ImpostaToggle_Codice(false);
    frame->ImpostaToggle_Griglia(false);
    frame->ImpostaToggle_Modo(false);
    EXPECT_FALSE(frame->OnOff_Number() || frame->OnOff_ColRow() || frame->OnOff_ImageState());

    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    frame->Internal_SelectCell(3, 3);
    EXPECT_EQ(Testi(frame->PulsantiBarra()),
              (QStringList{u"Ingrandisci"_s, u"Sposta"_s, u"Modifica"_s, u"Elimina"_s, u"Pulisci tutto"_s}));
    EXPECT_EQ(frame->SezioneDestra()->width(), 300) << "the docked card shows the element";
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_edit_element"_s);
    frame->Internal_SelectCell(10, 2);
    EXPECT_EQ(Testi(frame->PulsantiBarra()), (QStringList{u"Aggiungi"_s, u"Rimuovi"_s, u"Pulisci tutto"_s}));
    EXPECT_EQ(frame->SezioneDestra()->width(), 0);
    Grab(frame.get(), u"grid_editor_edit_empty"_s);
    frame->Internal_SelectCell(4, 3);
    EXPECT_EQ(Testi(frame->PulsantiBarra()), (QStringList{u"Ingrandisci"_s, u"Pulisci tutto"_s}));

    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Delete);
    EXPECT_TRUE(frame->PulsantiBarra().isEmpty());
    Grab(frame.get(), u"grid_editor_delete_mode"_s);

    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    for (int i = 0; i < 6; ++i) frame->ZoomGriglia(-0.1);
    auto* g = static_cast<TGridEditor_GrigliaWidget*>(frame->GridScroll()->widget());
    EXPECT_EQ(g->ColWidth(), 36);
    EXPECT_EQ(g->RowHeight(), 32);
    Grab(frame.get(), u"grid_editor_zoom_06"_s);
    for (int i = 0; i < 8; ++i) frame->ZoomGriglia(0.1);
    EXPECT_EQ(g->ColWidth(), 84);
    EXPECT_EQ(g->RowHeight(), 76);
    EXPECT_EQ(g->width(), 28 * 84);
    Grab(frame.get(), u"grid_editor_zoom_14"_s);
}

TEST_F(GridEditorFrame, TapsOnTheGridPlaceAndADragSelectsNothing) {
    Apri(QString());
    auto* g = frame->GridScroll()->widget();
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(2, 2));
    ASSERT_NE(frame->Model().CellVM_At(2, 2), nullptr);
    QTest::mousePress(g, Qt::LeftButton, {}, CentroCella(3, 2));
    QTest::mouseRelease(g, Qt::LeftButton, {}, CentroCella(5, 2));
    EXPECT_EQ(frame->Model().GridController().GetCount(), 1);
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(2, 2));
    EXPECT_EQ(frame->Model().GridController().GetCount(), 0) << "the element placed last is taken back";
}

TEST_F(GridEditorFrame, AFailedSaveKeepsTheEditorOpenAndSaysWhy) {
    Apri(F::kAltraSpiaggiaId);
    ASSERT_EQ(dialog->Messaggi.size(), 1);
    EXPECT_EQ(dialog->Messaggi.last(), u"Questa spiaggia non può essere aperta in questo editor."_s);
    EXPECT_FALSE(frame->sbtnModeAdd->isEnabled());
    frame->Internal_AvviaChiusura(true);
    ASSERT_EQ(dialog->Messaggi.size(), 2);
    EXPECT_EQ(dialog->Messaggi.last(), u"Questa spiaggia non può essere aperta in questo editor."_s);
    EXPECT_FALSE(frame->ChiusuraInCorso());
    QTest::qWait(150);
    EXPECT_TRUE(chiusure.isEmpty());
    frame->Internal_AvviaChiusura(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chiusure.isEmpty(); }, 2000));
    EXPECT_EQ(chiusure, (QList<bool>{false}));
}

TEST_F(GridEditorFrame, SavingWritesTheLocalFileAndCloses) {
    // The documents folder is the whole process's: the file is put back as it was.
    const QString path = TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome();
    QByteArray previous;
    const bool existed = [&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        previous = f.readAll();
        return true;
    }();
    // So is the server-project copy's info file, which the save marks out of date.
    TServerCache_Info_LocalFileHelper cache;
    bool cacheExisted = false;
    std::unique_ptr<TServerCache_Info> cacheInfo = cache.LoadFromFile(cacheExisted);
    const auto restore = qScopeGuard([&] {
        if (cacheExisted && cacheInfo) (void)cache.SaveToFile(cacheInfo.get());
        else (void)cache.DeleteFile();
        QFile::remove(path);
        if (!existed) return;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(previous);
    });
    Apri(F::kSpiaggiaId);
    frame->Internal_SelectCell(12, 8);
    frame->Internal_AvviaChiusura(true);
    frame->Internal_AvviaChiusura(true);  // a second click while closing does nothing
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chiusure.isEmpty(); }, 2000)) << dialog->Messaggi.join(u'|');
    EXPECT_EQ(chiusure, (QList<bool>{true}));
    auto letta = TTopologia_FileLocale_Helper::CaricaDaFileLocale();
    ASSERT_NE(letta, nullptr);
    EXPECT_EQ(letta->Spiagge()->Find(F::kSpiaggiaId)->Settori()->ContaCelle().TotaleCelle, 13);
}

TEST_F(GridEditorFrame, TheCellCardOverTheGridAndDocked) {
    Apri(F::kSpiaggiaId);
    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    frame->Internal_SelectCell(3, 1);
    TFrame_GridEditor_SchedaCella* docked = frame->SchedaCellaADestra();
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(docked->edtCodice->text(), u"R2"_s);
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_cell_card_docked"_s);

    frame->ViewSchedaCella_Show();
    TFrame_GridEditor_SchedaCella* card = frame->SchedaCella();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Titolo(), u"Modifica\nRiga 2, Colonna 4"_s);
    Grab(frame.get(), u"grid_editor_cell_card_full"_s);
    card->edtPriceListRow->setText(u""_s);
    card->Salva();
    EXPECT_EQ(dialog->Messaggi.last(), u"Non è possibile salvare:\n\"Fila listino\" è obbligatorio."_s);
    card->edtPriceListRow->setText(u"6"_s);
    card->edtCodice->setText(u"RX"_s);
    card->Salva();
    EXPECT_EQ(frame->Model().CellVM_At(3, 1)->FDisplayText, u"RX"_s);
    EXPECT_EQ(frame->Model().CellVM_At(3, 1)->FFilaListino, 6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card->isVisible(); }, 2000));

    dialog->Risposta = true;
    docked->edtPriceListRow->setText(u"8"_s);
    docked->ImpostaTuttaLaFila_FilaListino();
    for (int c : {2, 3, 4}) EXPECT_EQ(frame->Model().CellVM_At(c, 1)->FFilaListino, 8);
}

TEST_F(GridEditorFrame, IconSetPickerPreviewAndCounts) {
    Apri(F::kSpiaggiaId);
    frame->Popup_SelezionaIconaInsieme_Show();
    TFrame_GridEditor_SelezioneIconaInsieme* picker = frame->SelezioneIconaInsieme();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->lv->count(), TFrame_GridEditor_SelezioneIconaInsieme::InsiemiOfferti().size());
    EXPECT_GT(picker->lv->count(), 30);
    EXPECT_EQ(picker->lv->currentItem()->data(Qt::UserRole).toInt(), 11) << "the current icon set is selected";
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_icon_picker"_s);
    picker->Scegli(401);
    picker->Scegli(12);  // a second tap while the first is reported does nothing
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->Model().IconaInsiemeSelezionata() == 401; }, 2000));
    EXPECT_FALSE(frame->PopupIconaInsieme()->isVisible());

    frame->ContaElementi_Show();
    TFrame_GridEditor_ContaElementi* conta = frame->ContaElementi();
    ASSERT_NE(conta, nullptr);
    QStringList righe;
    for (int i = 0; i < conta->lv->count(); ++i) righe << conta->lv->item(i)->text().trimmed();
    EXPECT_TRUE(righe.contains(u"Ombrellone (4)"_s)) << righe.join(u'|').toStdString();
    for (const QString& r : righe) EXPECT_FALSE(r.contains(u"Passerella"_s)) << r;
    Grab(frame.get(), u"grid_editor_counts"_s);
    conta->Chiudi();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !conta->isVisible(); }, 2000));

    const QString before = TCalvexa_Topologia_JsonWriter::ScriviTopologia(topologia.get());
    frame->Anteprima_Show();
    ASSERT_NE(frame->Preview(), nullptr);
    EXPECT_EQ(frame->Preview()->lblTitle->text(), u"Anteprima\nLido"_s);
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_preview"_s);
    EXPECT_EQ(TCalvexa_Topologia_JsonWriter::ScriviTopologia(topologia.get()), before);
}

TEST_F(GridEditorFrame, TheBeachCardMarksAClashAndWritesTheTitle) {
    Apri(F::kSpiaggiaId);
    frame->SchedaSpiaggia_Show();
    TFrame_Layout_GridEditor_SchedaSpiaggia* card = frame->SchedaSpiaggia();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->edtCodice->text(), u"L"_s);
    EXPECT_FALSE(card->UtenteHaDigitatoNelCampoCodice());
    QTest::keyClicks(card->edtCodice, u"X"_s);
    card->edtCodice->setText(u"b"_s);
    EXPECT_TRUE(card->GlowCodice()) << "the other beach has the code B";
    Grab(frame.get(), u"grid_editor_beach_card"_s);
    card->Chiudi(true);
    EXPECT_TRUE(dialog->Messaggi.last().contains(u"Il codice è già utilizzato."_s));
    card->edtCodice->setText(u"LX"_s);
    card->Chiudi(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card->isVisible(); }, 2000));
    EXPECT_EQ(frame->TitoloTesto(), u"Rappresentazione grafica\nLX  |  Lido"_s);
}

}  // namespace Frame_Layout_GridEditor_Test_detail
