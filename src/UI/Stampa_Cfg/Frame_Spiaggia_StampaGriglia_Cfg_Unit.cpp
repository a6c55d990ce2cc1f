/*
 * Lets the user set the titles and the font size used when a beach's grid is printed. The outer
 * frame stacks two pages, the beach list and the editor; a click on a beach loads it into the
 * inner frame, which works through FEditor and hands its fields back in SaveToModel. Page changes
 * and cancelling run after a short delay, and flags set beforehand keep a second click from
 * starting the same step again. PreparaPerAnimazioneDiIngresso resets the screen before it opens,
 * and AnimazioneDiAperturaTerminata then builds the list.
 */
#include "UI/Stampa_Cfg/Frame_Spiaggia_StampaGriglia_Cfg_Unit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Printing/Spiaggia_StampaGriglia_DisplayText_ViewModelHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/SpiaggeEditorPrecedente_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Spiaggia_StampaGriglia_Cfg_Unit_detail {

// Delay in milliseconds between a click and the page change or close it causes. The InCorso flags
// cover this interval.
constexpr int kRitardoMs = 220;

// Builds a title bar with a button on the left and an optional one on the right. Adding the
// buttons to the layout makes them children of the bar, whatever parent they were created with.
// a_sinistra must not be null, since it is also measured when a_destra is missing: a left button
// 80 wide then gets 80 of blank space on the right, which keeps the title centred.
QWidget* Barra(QWidget* a_parent, const QString& a_titolo, QPushButton* a_sinistra, QPushButton* a_destra) {
    auto* bar = new QWidget(a_parent);
    bar->setFixedHeight(48);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"background:#FFFFFF;border-bottom:1px solid #DDDDDD;"_s);
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(8, 4, 8, 4);
    l->addWidget(a_sinistra);
    auto* t = new QLabel(a_titolo, bar);
    t->setAlignment(Qt::AlignCenter);
    t->setStyleSheet(u"font-size:16pt;border:none;"_s);
    l->addWidget(t, 1);
    if (a_destra) l->addWidget(a_destra);
    else l->addSpacing(a_sinistra->sizeHint().width());
    return bar;
}

// Base text of the note above the list. AnimazioneDiAperturaTerminata starts from it at each
// opening, so an added warning replaces the previous one instead of piling up.
const QString kInformazione = u"Utilizza questa procedura per personalizzare i titoli delle colonne della Griglia occupanti nelle stampe"_s;

// Fills the colour and the pixel size into the style in that order: "#416901" and 15 give
// color:#416901;font-size:15px. The colour is read as Latin-1.
QLabel* Informazione(QWidget* a_parent, const QString& a_testo, const char* a_colore, int a_size) {
    auto* l = new QLabel(a_testo, a_parent);
    l->setWordWrap(true);
    l->setStyleSheet(QString::fromLatin1("background:#E0FFAD;border-left:4px solid #A0F516;padding:8px;color:%1;font-size:%2px;")
                         .arg(QLatin1String(a_colore))
                         .arg(a_size));
    return l;
}

}  // namespace Frame_Spiaggia_StampaGriglia_Cfg_Unit_detail

namespace SGC_D = Frame_Spiaggia_StampaGriglia_Cfg_Unit_detail;

// ---------------------------------------------------------------------------------------------

TFrame_Spiaggia_StampaGriglia_DisplayText::TFrame_Spiaggia_StampaGriglia_DisplayText(QWidget* AOwner)
    : QWidget(AOwner), FEditor(std::make_unique<TSpiaggia_StampaGriglia_DisplayText_Editor>()) {
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Spiaggia_StampaGriglia_DisplayText{background:#8F9F8F;}"_s);
    auto* root = new QHBoxLayout(this);
    tc = new QTabWidget(this);
    tc->setMaximumWidth(520);
    root->addWidget(tc);

    auto* colonne = new QWidget(tc);
    auto* lc = new QVBoxLayout(colonne);
    // Created without text because the wording depends on the axis, which is known only in
    // Prepara.
    txtInfo = SGC_D::Informazione(colonne, QString(), "#416901", 15);
    lc->addWidget(txtInfo);
    sgridTexts = new QTableWidget(colonne);
    sgridTexts->setColumnCount(2);
    sgridTexts->verticalHeader()->hide();
    sgridTexts->verticalHeader()->setDefaultSectionSize(21);
    sgridTexts->setColumnWidth(1, 300);
    lc->addWidget(sgridTexts, 1);
    tc->addTab(colonne, u"Colonne"_s);

    auto* carattere = new QWidget(tc);
    auto* lf = new QVBoxLayout(carattere);
    lf->addWidget(new QLabel(u"Dimensione del carattere in stampa"_s, carattere));
    auto* riga = new QHBoxLayout();
    sbtnFontSize_Dec = new QPushButton(u"-"_s, carattere);
    sbtnFontSize_Inc = new QPushButton(u"+"_s, carattere);
    for (QPushButton* b : {sbtnFontSize_Dec, sbtnFontSize_Inc}) {
        b->setFixedSize(36, 30);
        // Holding a button down repeats its click, so the size keeps stepping.
        b->setAutoRepeat(true);
    }
    edtFontSize = new QLineEdit(carattere);
    edtFontSize->setMaxLength(10);
    edtFontSize->setFixedWidth(100);
    edtFontSize->setAlignment(Qt::AlignCenter);
    // The locale's decimal sign is escaped so that it stands for itself in the pattern; a comma
    // gives [0-9,]*. The pattern limits which characters can be typed, not their arrangement, and
    // an empty field matches too. Reading the text as a size is left to FEditor.
    const QString sep = QRegularExpression::escape(QLocale().decimalPoint());
    edtFontSize->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9"_s + sep + u"]*"_s), edtFontSize));
    riga->addWidget(sbtnFontSize_Dec);
    riga->addWidget(edtFontSize);
    riga->addWidget(sbtnFontSize_Inc);
    riga->addStretch();
    lf->addLayout(riga);
    lf->addWidget(SGC_D::Informazione(carattere,
                                      u"Importante: La stampa è stampa preparata per la dimensione 10 o simile. Dimensioni diverse non "
                                      u"assicurano risultati di stampa ottimali."_s,
                                      "#588C04", 16));
    lf->addStretch();
    tc->addTab(carattere, u"Carattere"_s);
    connect(sbtnFontSize_Dec, &QPushButton::clicked, this, [this] { sbtnFontSize_DecClick(); });
    connect(sbtnFontSize_Inc, &QPushButton::clicked, this, [this] { sbtnFontSize_IncClick(); });
}

TFrame_Spiaggia_StampaGriglia_DisplayText::~TFrame_Spiaggia_StampaGriglia_DisplayText() = default;

// Loads one beach for one axis, replacing whatever was edited before. FEditor has to be prepared
// before its row count, titles and font size are read. Edits stay in the widgets until
// SaveToModel, so leaving without saving needs no undo: the next call here overwrites them.
void TFrame_Spiaggia_StampaGriglia_DisplayText::Prepara(const TSpiaggia* a_spiaggia, TStampaGriglia_Asse_Enum a_asse) {
    tc->setCurrentIndex(0);
    const bool colonne = a_asse == TStampaGriglia_Asse_Enum::sga_Colonne;
    txtInfo->setText(colonne ? u"Personalizza il titolo delle colonne nelle stampe"_s : u"Personalizza il titolo delle file nelle stampe"_s);
    sgridTexts->setHorizontalHeaderLabels({colonne ? u"Colonna"_s : u"Fila"_s, u"Titolo"_s});
    sgridTexts->setColumnWidth(1, 300);
    // Dropping all rows deletes the old cells, so no title of the previous beach is left behind.
    sgridTexts->setRowCount(0);
    FEditor->Prepara(a_spiaggia, a_asse);
    sgridTexts->setRowCount(FEditor->RowCount());
    for (int i = 0; i < FEditor->RowCount(); ++i) {
        auto* numero = new QTableWidgetItem(QString::number(i + 1));
        // Only the title column can be edited; the number just shows the position, counted from 1.
        numero->setFlags(numero->flags() & ~Qt::ItemIsEditable);
        sgridTexts->setItem(i, 0, numero);
        sgridTexts->setItem(i, 1, new QTableWidgetItem(FEditor->Titoli()[i]));
    }
    edtFontSize->setText(FEditor->FontSizeText());
}

// Copies the widgets into FEditor first and then lets it store them. On false the caller shows
// AErrorText, and the fields keep what was typed.
bool TFrame_Spiaggia_StampaGriglia_DisplayText::SaveToModel(QString& AErrorText) {
    FEditor->SetFontSizeText(edtFontSize->text());
    for (int i = 0; i < sgridTexts->rowCount(); ++i) {
        const QTableWidgetItem* it = sgridTexts->item(i, 1);
        // SetTitolo counts from 1 while table rows count from 0, so row 0 goes in as title 1. A
        // cell without an item counts as an empty title.
        FEditor->SetTitolo(i + 1, it ? it->text() : QString());
    }
    return FEditor->SaveToModel(AErrorText);
}

// Steps the text in the field only; FEditor sees the new size when SaveToModel runs. The plus
// button works the same way.
void TFrame_Spiaggia_StampaGriglia_DisplayText::sbtnFontSize_DecClick() {
    edtFontSize->setText(TSpiaggia_StampaGriglia_FontSize::Step(edtFontSize->text(), -1));
}

void TFrame_Spiaggia_StampaGriglia_DisplayText::sbtnFontSize_IncClick() {
    edtFontSize->setText(TSpiaggia_StampaGriglia_FontSize::Step(edtFontSize->text(), +1));
}

// Called by the outer frame right after it switches to the editor page. The title column gets its
// width again 60 ms later, when the page is already the current one.
void TFrame_Spiaggia_StampaGriglia_DisplayText::AnimazioneDiAperturaTerminata() {
    tc->setCurrentIndex(0);
    update();
    QTimer::singleShot(60, this, [this] { sgridTexts->setColumnWidth(1, 300); });
}

// Swaps in a fresh editor instead of resetting the pointer, so what was loaded is released while
// FEditor stays usable by the other methods.
void TFrame_Spiaggia_StampaGriglia_DisplayText::PrimaDiChiamareFree() { FEditor = std::make_unique<TSpiaggia_StampaGriglia_DisplayText_Editor>(); }

// ---------------------------------------------------------------------------------------------

TFrame_Spiaggia_StampaGriglia_Cfg::TFrame_Spiaggia_StampaGriglia_Cfg(QWidget* AOwner) : QWidget(AOwner) {
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Spiaggia_StampaGriglia_Cfg{background:#F2F2F2;}"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    root->addWidget(tc);

    auto* tiList = new QWidget(tc);
    auto* ll = new QVBoxLayout(tiList);
    ll->setContentsMargins(0, 0, 0, 0);
    sbtnToolbarCancel = new QPushButton(u"Annulla"_s, tiList);
    ll->addWidget(SGC_D::Barra(tiList, u"Personalizzazione"_s, sbtnToolbarCancel, nullptr));
    txtInformation = SGC_D::Informazione(tiList, SGC_D::kInformazione, "#588C04", 15);
    ll->addWidget(txtInformation);
    lv = new QListWidget(tiList);
    lv->setStyleSheet(u"QListWidget{background:#FFFFFF;font-size:15px;}QListWidget::item{padding:10px;border-bottom:1px solid #EEEEEE;}"_s);
    ll->addWidget(lv, 1);
    tc->addWidget(tiList);

    auto* tiGrid = new QWidget(tc);
    auto* lg = new QVBoxLayout(tiGrid);
    lg->setContentsMargins(0, 0, 0, 0);
    sbtnToolbarBack = new QPushButton(u"Annulla"_s, tiGrid);
    sbtnToolbarSave = new QPushButton(u"✓ Salva"_s, tiGrid);
    sbtnToolbarSave->setStyleSheet(u"color:#1BB303;font-weight:bold;"_s);
    lg->addWidget(SGC_D::Barra(tiGrid, u"Modifica"_s, sbtnToolbarBack, sbtnToolbarSave));
    FView_Grid = new TFrame_Spiaggia_StampaGriglia_DisplayText(tiGrid);
    lg->addWidget(FView_Grid, 1);
    tc->addWidget(tiGrid);

    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { lvItemClick(i); });
    connect(sbtnToolbarCancel, &QPushButton::clicked, this, [this] { sbtnToolbarCancelClick(); });
    connect(sbtnToolbarBack, &QPushButton::clicked, this, [this] { sbtnToolbarBackClick(); });
    connect(sbtnToolbarSave, &QPushButton::clicked, this, [this] { sbtnToolbarSaveClick(); });
}

// The child widgets are destroyed only after this body, in the QWidget destructor, so FView_Grid
// still exists when the cleanup reaches it.
TFrame_Spiaggia_StampaGriglia_Cfg::~TFrame_Spiaggia_StampaGriglia_Cfg() { PrimaDiChiamareFree(); }

// Must run before each showing: a cancel leaves FChiusuraInCorso set, and without this reset
// "Annulla" would stay ignored the next time.
void TFrame_Spiaggia_StampaGriglia_Cfg::PreparaPerAnimazioneDiIngresso() {
    tc->setCurrentIndex(0);
    FChiusuraInCorso = false;
}

// Rebuilds the list from the current topology. The rows and FRowVMList are cleared and filled
// together because each item carries only the ViewModelId that leads to its entry. With no
// topology the list stays empty.
void TFrame_Spiaggia_StampaGriglia_Cfg::AnimazioneDiAperturaTerminata() {
    FRowVMList.clear();
    lv->setUpdatesEnabled(false);
    lv->clear();
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    if (t && t->Spiagge()) {
        for (const TSpiaggia* s : t->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale)) {
            // Only beaches drawn with the grid editor have columns to title.
            if (!s || s->VersioneEditor <= 1) continue;
            TRowViewModel r;
            // Numbered by entries already added, so skipped beaches leave no gap: of three beaches
            // with the second skipped, the others get 1 and 2.
            r.ViewModelId = int32_t(FRowVMList.size()) + 1;
            r.SpiaggiaId = s->Id;
            FRowVMList.append(r);
            auto* item = new QListWidgetItem(s->Codice + u"  |  "_s + s->Nome, lv);
            item->setData(Qt::UserRole, r.ViewModelId);
        }
    }
    lv->setUpdatesEnabled(true);
    // With no beach to list, the beaches of the earlier editor left out are named, with what to do.
    const QString precedenti =
        lv->count() == 0 ? TSpiaggeEditorPrecedente::Avviso(t, u"la personalizzazione dei titoli"_s) : QString();
    txtInformation->setText(precedenti.isEmpty() ? SGC_D::kInformazione : SGC_D::kInformazione + u"\n\n"_s + precedenti);
}

// Created on first request and then kept, so a frame returns the same id for its whole life.
QString TFrame_Spiaggia_StampaGriglia_Cfg::GetUniqueViewId() {
    if (FUniqueViewId.isEmpty()) FUniqueViewId = QUuid::createUuid().toString().toUpper();
    return FUniqueViewId;
}

// Closes at once, without the delay or the FChiusuraInCorso check of the "Annulla" button.
void TFrame_Spiaggia_StampaGriglia_Cfg::CloseView() {
    if (OnCloseProc) OnCloseProc();
}

// Cuts the ties to the owner before deletion. With OnCloseProc empty, a cancel still waiting on
// its timer calls nothing, and with the rows gone a click on the list finds no beach. The
// destructor runs it too, and a second run changes nothing more.
void TFrame_Spiaggia_StampaGriglia_Cfg::PrimaDiChiamareFree() {
    OnCloseProc = nullptr;
    FAddEditViewCloseProc = nullptr;
    FRowVMList.clear();
    if (FView_Grid) FView_Grid->PrimaDiChiamareFree();
}

bool TFrame_Spiaggia_StampaGriglia_Cfg::InEditor() const { return tc->currentIndex() == 1; }

// Ignores clicks while an opening is pending or the editor is the current page, which includes the
// delay before it closes. The beach is looked up again by id rather than kept as a pointer from
// when the list was built; if it isn't found, the click does nothing.
void TFrame_Spiaggia_StampaGriglia_Cfg::lvItemClick(QListWidgetItem* a_item) {
    if (!a_item || FAperturaInCorso_Detail || InEditor()) return;
    const int32_t id = a_item->data(Qt::UserRole).toInt();
    const TRowViewModel* row = nullptr;
    for (const TRowViewModel& r : FRowVMList)
        if (r.ViewModelId == id) row = &r;
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    const TSpiaggia* s = row && t && t->Spiagge() ? t->Spiagge()->Find(row->SpiaggiaId) : nullptr;
    if (!s) return;
    // Filled before the delay, so the page already has its content when it appears.
    FView_Grid->Prepara(s, row->Asse);
    FAperturaInCorso_Detail = true;
    // Passing this as context makes Qt drop the call if the frame is destroyed in the meantime.
    QTimer::singleShot(SGC_D::kRitardoMs, this, [this] {
        tc->setCurrentIndex(1);
        FView_Grid->AnimazioneDiAperturaTerminata();
        // Re-enables "Annulla" and "Salva" for the editor just opened.
        FChiusuraInCorso_Detail = false;
        FAperturaInCorso_Detail = false;
    });
}

// Only the first press counts. The flag isn't cleared after the callback but by
// PreparaPerAnimazioneDiIngresso at the next showing.
void TFrame_Spiaggia_StampaGriglia_Cfg::sbtnToolbarCancelClick() {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    QTimer::singleShot(SGC_D::kRitardoMs, this, [this] {
        if (OnCloseProc) OnCloseProc();
    });
}

void TFrame_Spiaggia_StampaGriglia_Cfg::sbtnToolbarBackClick() { DoOnCloseDetail(false); }
void TFrame_Spiaggia_StampaGriglia_Cfg::sbtnToolbarSaveClick() { DoOnCloseDetail(true); }

// Common end of "Annulla" and "Salva" in the editor. Saving comes first, and the return to the
// list is scheduled only if it succeeds; cancelling skips the save and writes nothing.
void TFrame_Spiaggia_StampaGriglia_Cfg::DoOnCloseDetail(bool a_salva) {
    if (FChiusuraInCorso_Detail) return;
    FChiusuraInCorso_Detail = true;
    if (a_salva) {
        QString errore;
        bool ok = false;
        // A standard exception takes the same path as a refused save: ok stays false and its text
        // becomes the message.
        try {
            ok = FView_Grid->SaveToModel(errore);
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
        }
        if (!ok) {
            TDialogService::Get()->MostraMessaggio(errore);
            // Cleared after the message, so the buttons work again and the user can correct the
            // fields, which are still on screen.
            FChiusuraInCorso_Detail = false;
            return;
        }
    }
    // The flag stays set until the list is back, so a second press during the delay can't save
    // again.
    QTimer::singleShot(SGC_D::kRitardoMs, this, [this] {
        tc->setCurrentIndex(0);
        FChiusuraInCorso_Detail = false;
    });
}
