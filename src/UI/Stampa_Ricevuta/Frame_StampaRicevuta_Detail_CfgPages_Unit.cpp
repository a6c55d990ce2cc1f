/*
 * Edits one receipt page layout. The constructor builds the tabs, Prepare fills them from a layout
 * of which it keeps only the pointer, and ValidaESalva gathers the values in a trial copy and
 * writes them back once the checks pass. Most values stay in their widgets, while the printer name
 * and the font sizes live in fields that the Mostra methods display. A change of printer,
 * orientation or margins refreshes the previews and the A6 check that depend on it. Saving and the
 * trial print share ValidaESalva, and AnimationIn_Begin must run at each opening to make the
 * closing buttons work again.
 */
#include "UI/Stampa_Ricevuta/Frame_StampaRicevuta_Detail_CfgPages_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "Foundation/DialogService_Unit.h"
#include "Printing/DimensioneCaratteri_ViewModelHelper_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Printing/StampaRicevuta_StampaDemo_Helper_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "UI/Stampa_Cfg/Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit.h"
#include "UI/Stampa_Cfg/PrintCfg_Kit_Unit.h"
#include "UI/Stampa_Cfg/Frame_Printer_SelectPrinter_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_StampaRicevuta_Opzioni_Immagine_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Margini_DueCopie_Unit.h"

using namespace Qt::StringLiterals;

using H_Punti = TDimensioneCaratteri_ViewModelHelper;

namespace Frame_StampaRicevuta_Detail_CfgPages_Unit_detail {

using M = TStampaRicevutaComeEnum;
using O = TCfgPrint_PrinterOrientationEnum;
using G = TGrigliaArredi_Stampa_PrinterOrientationEnum;

// A mode outside these three, such as src_NonStampare, leaves the bar without a title.
QString TitoloDelModo(M a_mode) {
    switch (a_mode) {
        case M::src_UnaCopia_A4portrait: return u"Stampa due copie A4"_s;
        case M::src_DueCopie_A5portrait_In_A4landscape: return u"Stampa due copie A5 (in foglio A4)"_s;
        case M::src_DueCopie_A6portrait_In_A5landscape: return u"Stampa due copie A6 (in foglio A5)"_s;
        default: return QString();
    }
}

// A tab whose page sits centred in a scroll box.
QWidget* Pagina(QTabWidget* a_tc, const QString& a_titolo, QVBoxLayout*& a_v) {
    // Swaps the two results of the kit's function: here the page is returned and its column comes
    // out through a_v. The page is kept between 420 and 640 px wide.
    QWidget* dentro = nullptr;
    a_v = PrintCfg_Kit::Pagina(a_tc, a_titolo, 640, 420, dentro);
    return dentro;
}

}  // namespace Frame_StampaRicevuta_Detail_CfgPages_Unit_detail

namespace FSRD_D = Frame_StampaRicevuta_Detail_CfgPages_Unit_detail;

// The tabs have to be added in the order of the ti indices, because AnimationIn_Begin selects and
// hides them by index. Signals are connected last, when the controls they use exist.
TFrame_StampaRicevuta_Detail_CfgPages::TFrame_StampaRicevuta_Detail_CfgPages(QWidget* AOwner) : QWidget(AOwner) {
    const PrintCfg_Kit::TSchermo schermo = PrintCfg_Kit::Schermo(this);
    QVBoxLayout* v = schermo.Colonna;
    QWidget* bar = schermo.Barra;
    QHBoxLayout* hb = schermo.RigaBarra;
    sbtnToolbarCancel = new QPushButton(u"Annulla"_s, bar);
    sbtnToolbarCancel->setToolTip(u"Annulla le modifiche e torna alla pagina principale."_s);
    txtTitolo = PrintCfg_Kit::TitoloBarra(bar, QString());
    // Visible only for the A6 mode; AggiornaControlla shows, hides and colours it.
    sbtn_CheckParameters = new QPushButton(u"Controlla"_s, bar);
    sbtnSalva = PrintCfg_Kit::BottoneSalva(bar, u"Accetta le modifiche e torna alla pagina principale."_s);
    hb->addWidget(sbtnToolbarCancel);
    hb->addWidget(txtTitolo, 1);
    hb->addWidget(sbtn_CheckParameters);
    hb->addWidget(sbtnSalva);
    v->addWidget(bar);

    const PrintCfg_Kit::TCorpo corpo = PrintCfg_Kit::Corpo(this, v, 260);
    tc = corpo.Schede;
    sbtnMargins_Toolbar_Print = PrintCfg_Kit::FineLato(
        corpo,
        u"Eseguire delle prove di stampa ogni volta che viene modificata la configurazione.\n\nSi noti che per eseguire le prove di stampa è possibile \"stampare\" in un file in formato PDF.\nTale stampa virtuale non consuma inchiostro:\n1) Nella finestra di controllo stampa, scegli \"Salva come PDF\" dal menu a scomparsa posto in basso.\nLa stampa viene registrata come file nella cartella selezionata;\n2) usa Finder per aprire la cartella dove è stato registrato il file contenente la stampa. Il file ha estensione .pdf;\n3) fai doppio click sul file con estensione .pdf. La stampa verrà visualizzata sullo schermo."_s);

    // "Stampante"
    QVBoxLayout* p = nullptr;
    // pg and p are reused: each call to Pagina replaces both, so what follows goes to the newest
    // tab.
    QWidget* pg = FSRD_D::Pagina(tc, u"Stampante"_s, p);
    const PrintCfg_Kit::TSezioneStampante stampante = PrintCfg_Kit::SezioneStampante(pg, p);
    txtPrinterDevice = stampante.Nome;
    txtPrinterDevice->setWordWrap(true);
    sbtnPrinterDevice_SelectPrinter = stampante.Seleziona;
    sbtnPrinterDevice_DeselectPrinter = stampante.Deseleziona;
    swShowPrintDialog = stampante.MostraOpzioni;
    layAnteprimaOrientamento = PrintCfg_Kit::SezioneOrientamento(pg, p, cbOrientamento);
    txtIstruzioni = PrintCfg_Kit::Nota(pg, QString());
    p->addWidget(txtIstruzioni);
    p->addStretch();

    // "Margini"
    pg = FSRD_D::Pagina(tc, u"Margini"_s, p);
    txtMarginiTitolo = PrintCfg_Kit::Intestazione(pg, p, QString());
    // Starts empty: Prepare puts in the margin editor that suits the number of copies per page,
    // made when first needed.
    layMargini = new QWidget(pg);
    new QVBoxLayout(layMargini);
    layMargini->layout()->setContentsMargins(0, 0, 0, 0);
    p->addWidget(layMargini);
    p->addStretch();

    // "Intestazione di pagina" (never shown; its stored values pass through unchanged)
    pg = FSRD_D::Pagina(tc, u"Intestazione di pagina"_s, p);
    chkPageHeader_Visible = new QCheckBox(u"Stampa titolo in ciascuna pagina"_s, pg);
    chkPageHeader_FontSize_Automatic = new QCheckBox(u"Dimensione del titolo automatica"_s, pg);
    p->addWidget(chkPageHeader_Visible);
    p->addWidget(chkPageHeader_FontSize_Automatic);
    sbtnPageHeader_FontSize_Dec = PrintCfg_Kit::Passo(pg, u"-"_s, true);
    txtPageHeader_FontSize = new QLabel(pg);
    sbtnPageHeader_FontSize_Inc = PrintCfg_Kit::Passo(pg, u"+"_s, true);
    p->addLayout(PrintCfg_Kit::RigaPunti(pg, sbtnPageHeader_FontSize_Dec, txtPageHeader_FontSize, sbtnPageHeader_FontSize_Inc));
    p->addStretch();

    // "Immagine"
    pg = FSRD_D::Pagina(tc, u"Immagine"_s, p);
    PrintCfg_Kit::Intestazione(pg, p, u"Personalizza l'intestazione del foglio"_s);
    FView_ImageHeader = new TFrame_StampaRicevuta_Opzioni_Immagine(pg);
    p->addWidget(FView_ImageHeader);
    p->addStretch();

    // "Dimensione dei caratteri"
    pg = FSRD_D::Pagina(tc, u"Dimensione dei caratteri"_s, p);
    PrintCfg_Kit::Intestazione(pg, p, u"Personalizza formato"_s);
    chkContent_FontSize_Automatic = new QCheckBox(u"Dimensione del testi automatica"_s, pg);
    p->addWidget(chkContent_FontSize_Automatic);
    sbtnContent_FontSize_Dec = PrintCfg_Kit::Passo(pg, u"-"_s, true);
    txtContent_FontSize = new QLabel(pg);
    // Keeps the "+" button in place when the text goes from 9 to 10 or is cleared for the
    // automatic size.
    txtContent_FontSize->setMinimumWidth(50);
    txtContent_FontSize->setAlignment(Qt::AlignCenter);
    txtContent_FontSize->setStyleSheet(u"font-size:18px;background:#FFFFFF;border:1px solid #CCCCCC;"_s);
    sbtnContent_FontSize_Inc = PrintCfg_Kit::Passo(pg, u"+"_s, true);
    p->addLayout(PrintCfg_Kit::RigaPunti(pg, sbtnContent_FontSize_Dec, txtContent_FontSize, sbtnContent_FontSize_Inc));
    p->addWidget(PrintCfg_Kit::NotaDimensione10(pg));
    swUseColors = new QCheckBox(u"Stampa a colori"_s, pg);
    p->addWidget(swUseColors);
    PrintCfg_Kit::Intestazione(pg, p, u"Quanti fogli usare"_s);
    chkUseTwoOrMorePages = new QCheckBox(u"Usa due o più pagine se necessario"_s, pg);
    p->addWidget(chkUseTwoOrMorePages);
    p->addStretch();

    // "Testi"
    pg = FSRD_D::Pagina(tc, u"Testi"_s, p);
    PrintCfg_Kit::Intestazione(pg, p, u"Personalizza testi"_s);
    // Composed once, so the date in the example is that of the day the screen was made.
    const QString esempio = u"Ricevuta, Ricevuta fiscale, ecc..\n\nAd esempio, il testo \"Ricevuta\" viene stampato come:\n"_s +
                            Format(u"Ricevuta n. 123 del %s"_s, {FormatDateTime(u"ddddd"_s, TClock::Today())});
    p->addWidget(new QLabel(u"Titolo del documento: Ricevuta prenotazione"_s, pg));
    edtIntestazione = new QLineEdit(pg);
    // QLineEdit applies this limit to texts set by code too, so Prepare brings in at most 80
    // characters of a stored title.
    edtIntestazione->setMaxLength(80);
    p->addWidget(edtIntestazione);
    p->addWidget(PrintCfg_Kit::Nota(pg, esempio));
    p->addWidget(new QLabel(u"Titolo del documento: Ricevuta di pagamento"_s, pg));
    edtIntestazione_Pagamenti = new QLineEdit(pg);
    edtIntestazione_Pagamenti->setMaxLength(80);
    p->addWidget(edtIntestazione_Pagamenti);
    p->addWidget(PrintCfg_Kit::Nota(pg, esempio));
    p->addStretch();

    FComboBoxController_PrinterOrientation =
        std::make_unique<TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController>(cbOrientamento, false);
    // The combo box and the layout use different enums. A choice that is neither portrait nor
    // landscape becomes cp_po_NonSpecificato, which OrientamentoCambiato settles by asking the
    // printer.
    FComboBoxController_PrinterOrientation->OnUserSelect = [this](FSRD_D::G a_pos) {
        OrientamentoCambiato(a_pos == FSRD_D::G::gas_po_Portrait    ? FSRD_D::O::cp_po_Portrait
                             : a_pos == FSRD_D::G::gas_po_Landscape ? FSRD_D::O::cp_po_Landscape
                                                                    : FSRD_D::O::cp_po_NonSpecificato);
    };

    connect(sbtnSalva, &QPushButton::clicked, this, [this] { sbtnSalvaClick(); });
    connect(sbtnToolbarCancel, &QPushButton::clicked, this, [this] { sbtnToolbarCancelClick(); });
    connect(sbtnMargins_Toolbar_Print, &QPushButton::clicked, this, [this] { sbtnMargins_Toolbar_PrintClick(); });
    connect(sbtn_CheckParameters, &QPushButton::clicked, this, [this] { sbtn_CheckParametersClick(); });
    connect(sbtnPrinterDevice_SelectPrinter, &QPushButton::clicked, this, [this] { sbtnPrinterDevice_SelectPrinterClick(); });
    connect(sbtnPrinterDevice_DeselectPrinter, &QPushButton::clicked, this, [this] { sbtnPrinterDevice_DeselectPrinterClick(); });
    connect(sbtnContent_FontSize_Dec, &QPushButton::clicked, this, [this] { sbtnContent_FontSize_DecClick(); });
    connect(sbtnContent_FontSize_Inc, &QPushButton::clicked, this, [this] { sbtnContent_FontSize_IncClick(); });
    connect(sbtnPageHeader_FontSize_Dec, &QPushButton::clicked, this, [this] { sbtnPageHeader_FontSize_DecClick(); });
    connect(sbtnPageHeader_FontSize_Inc, &QPushButton::clicked, this, [this] { sbtnPageHeader_FontSize_IncClick(); });
    // setChecked in Prepare emits toggled as well. Without the FCaricamento test, loading a layout
    // with size 12 after an automatic one would start the handler, which 60 ms later would replace
    // the 12 with 10. The connections below are guarded in the same way; swShowPrintDialog and
    // swUseColors have no handler and are simply read on saving.
    connect(chkContent_FontSize_Automatic, &QCheckBox::toggled, this, [this] {
        if (!FCaricamento) chkContent_FontSize_AutomaticChange();
    });
    connect(chkPageHeader_FontSize_Automatic, &QCheckBox::toggled, this, [this] {
        if (!FCaricamento) chkPageHeader_FontSize_AutomaticChange();
    });
    connect(chkPageHeader_Visible, &QCheckBox::toggled, this, [this] {
        if (!FCaricamento) chkPageHeader_VisibleChange();
    });
    connect(chkUseTwoOrMorePages, &QCheckBox::toggled, this, [this] {
        if (!FCaricamento) chkUseTwoOrMorePagesChange();
    });
}

// Defaulted here, below the includes that define the helper types the members own.
TFrame_StampaRicevuta_Detail_CfgPages::~TFrame_StampaRicevuta_Detail_CfgPages() = default;

// Both sheets are null until OrientamentoCambiato first shows that orientation.
QWidget* TFrame_StampaRicevuta_Detail_CfgPages::View_Portrait() const { return FViewPageOrientation_Portrait; }
QWidget* TFrame_StampaRicevuta_Detail_CfgPages::View_Landscape() const { return FViewPageOrientation_Landscape; }

// The printer object is made on first need and then kept for the life of the screen. Callers test
// the result for null.
TPrinter* TFrame_StampaRicevuta_Detail_CfgPages::Stampante() {
    if (!FPrinter) FPrinter = TPrinter::Create();
    return FPrinter.get();
}

// Keeps a_layout as a pointer, so it must stay alive until another layout replaces it or
// PrimaDiChiamareFree drops it. With null only the title, the paper size and the advice are reset,
// the other controls stay as they were, and ValidaESalva refuses to save.
void TFrame_StampaRicevuta_Detail_CfgPages::Prepare(TCfgPrint_PageLayout* a_layout) {
    using M = FSRD_D::M;
    using O = FSRD_D::O;
    // Holds off the check box handlers while values are set by code; both ways out of the method
    // have to lower it.
    FCaricamento = true;
    FCfg_Weak = a_layout;
    FPrintAs = a_layout ? a_layout->FQuale : M::src_NonStampare;
    txtTitolo->setText(FSRD_D::TitoloDelModo(FPrintAs));
    // The size of the sheet, not of the copy: two A6 copies lie on an A5 sheet, two A5 copies on
    // an A4 one.
    FPaper_Size_Text = FPrintAs == M::src_DueCopie_A6portrait_In_A5landscape ? u"A5"_s : u"A4"_s;
    txtIstruzioni->setText(FPrintAs == M::src_DueCopie_A5portrait_In_A4landscape || FPrintAs == M::src_DueCopie_A6portrait_In_A5landscape
                               ? u"Orientamento consigliato: Orizzontale (landscape)."_s
                               : QString());
    if (!a_layout) {
        FCaricamento = false;
        return;
    }
    FSelectedPrinter_DeviceName = a_layout->FDeviceName;
    MostraStampante();

    // An unspecified orientation is shown as portrait for a single copy and as landscape for two,
    // and saving then stores that explicit choice. A value that is neither leaves the combo box
    // without a selection, and ValidaESalva asks for one.
    O orient = a_layout->FPrinterOrientation;
    if (orient == O::cp_po_NonSpecificato)
        orient = FPrintAs == M::src_NonStampare || FPrintAs == M::src_UnaCopia_A4portrait ? O::cp_po_Portrait : O::cp_po_Landscape;
    if (orient == O::cp_po_Portrait)
        FComboBoxController_PrinterOrientation->Seleziona(FSRD_D::G::gas_po_Portrait);
    else if (orient == O::cp_po_Landscape)
        FComboBoxController_PrinterOrientation->Seleziona(FSRD_D::G::gas_po_Landscape);
    else
        FComboBoxController_PrinterOrientation->Deseleziona();

    swShowPrintDialog->setChecked(a_layout->FShowPrintDialog);

    // One margin editor is in use at a time, and FViewMarginKind records which. Both are kept once
    // made, so going back to the other kind of layout only hides one and refills the other.
    switch (TStampaRicevutaComeEnum_Helper::GetNumberOfCopiesPerPage(FPrintAs)) {
        case 1:
            FViewMarginKind = TViewMarginKind::vmk_OneCopyPerPage;
            txtMarginiTitolo->setText(u"Margini del foglio"_s);
            if (FView_PageMargins_TwoCopies) FView_PageMargins_TwoCopies->hide();
            if (!FView_PageMargins_OneCopy) {
                FView_PageMargins_OneCopy = new TFrame_GrigliaArredi_Stampa_Cfg_PageMargins(layMargini);
                layMargini->layout()->addWidget(FView_PageMargins_OneCopy);
                // Set once, when the editor is made, and valid for later layouts because
                // MarginiCambiati looks up the editor in use.
                FView_PageMargins_OneCopy->OnChanged = [this] { MarginiCambiati(); };
            }
            FView_PageMargins_OneCopy->SetPageSizeText(QString());
            FView_PageMargins_OneCopy->PreparaDaModello(&a_layout->FMarginA, orient == O::cp_po_Landscape);
            FView_PageMargins_OneCopy->show();
            break;
        case 2:
            FViewMarginKind = TViewMarginKind::vmk_TwoCopiesPerPage;
            txtMarginiTitolo->setText(u"Margini delle copie nel foglio"_s);
            if (FView_PageMargins_OneCopy) FView_PageMargins_OneCopy->hide();
            if (!FView_PageMargins_TwoCopies) {
                FView_PageMargins_TwoCopies = new TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie(layMargini);
                layMargini->layout()->addWidget(FView_PageMargins_TwoCopies);
                FView_PageMargins_TwoCopies->FOnChanged = [this] { MarginiCambiati(); };
            }
            FView_PageMargins_TwoCopies->PreparaDaModello(a_layout);
            FView_PageMargins_TwoCopies->show();
            break;
        // With no copies to place there is no margin editor, and vmk_None makes ValidaESalva
        // return false.
        default:
            FViewMarginKind = TViewMarginKind::vmk_None;
            txtMarginiTitolo->clear();
            if (FView_PageMargins_OneCopy) FView_PageMargins_OneCopy->hide();
            if (FView_PageMargins_TwoCopies) FView_PageMargins_TwoCopies->hide();
            break;
    }
    FView_ImageHeader->PreparaDaModello(a_layout);
    // Has to follow the switch, since it passes the orientation on to the margin editor chosen
    // there, and the printer name, which the A6 check reads.
    OrientamentoCambiato(orient);

    swUseColors->setChecked(a_layout->FUseColors);
    FPageHeader_IsEnabled = true;
    chkPageHeader_Visible->setChecked(true);
    // A stored size of 0 means automatic, for the header and for the content alike. The box is set
    // before the value is displayed, because MostraPageHeaderFontSize reads the box.
    chkPageHeader_FontSize_Automatic->setChecked(a_layout->FHeader_FontSize == 0);
    FPageHeader_FontSize_Value = a_layout->FHeader_FontSize;
    MostraPageHeaderFontSize();
    // Same order for the content: a stored 0 ticks the box and leaves the label empty, a stored 12
    // unticks it and the label shows the size.
    chkContent_FontSize_Automatic->setChecked(a_layout->FContent_FontSize == 0);
    SetContentFontSize(a_layout->FContent_FontSize);
    FUseFixedPages = a_layout->FStampaPiuPagine;
    chkUseTwoOrMorePages->setChecked(FUseFixedPages);
    edtIntestazione->setText(a_layout->FIntestazioneDelDocumento);
    edtIntestazione_Pagamenti->setText(a_layout->FIntestazioneDelDocumento_Pagamenti);
    FCaricamento = false;
    AggiornaControlla();
}

// After a save or a cancel FChiusuraInCorso stays true. Without this reset, a screen opened a
// second time would ignore both buttons.
void TFrame_StampaRicevuta_Detail_CfgPages::AnimationIn_Begin() {
    FChiusuraInCorso = false;
    tc->setCurrentIndex(tiStampante);
    tc->setTabVisible(tiIntestazione, false);
}

void TFrame_StampaRicevuta_Detail_CfgPages::AnimationIn_End() {
    TTimerOneShot::Start(250, this, [this] {
        tc->update();
        tc->setCurrentIndex(tiStampante);
    });
}

// The label does not follow the field by itself, so this is called after each change of the
// printer name.
void TFrame_StampaRicevuta_Detail_CfgPages::MostraStampante() {
    txtPrinterDevice->setText(PrintCfg_Kit::NomeStampante(FSelectedPrinter_DeviceName));
}

// pos starts without a value and may be read only after LeggiSelezionato returns true. An empty
// combo box counts as unspecified.
TCfgPrint_PrinterOrientationEnum TFrame_StampaRicevuta_Detail_CfgPages::OrientamentoNelCombo() const {
    TGrigliaArredi_Stampa_PrinterOrientationEnum pos;
    if (!FComboBoxController_PrinterOrientation->LeggiSelezionato(pos)) return FSRD_D::O::cp_po_NonSpecificato;
    if (pos == FSRD_D::G::gas_po_Portrait) return FSRD_D::O::cp_po_Portrait;
    if (pos == FSRD_D::G::gas_po_Landscape) return FSRD_D::O::cp_po_Landscape;
    return FSRD_D::O::cp_po_NonSpecificato;
}

// Brings the preview, the margin editor and the A6 check in line with an orientation. It does not
// touch the combo box, so Prepare sets that separately.
void TFrame_StampaRicevuta_Detail_CfgPages::OrientamentoCambiato(TCfgPrint_PrinterOrientationEnum a_value) {
    using O = FSRD_D::O;
    // Unspecified means whatever the active printer uses, with the default printer selected first
    // if none is active. When no printer is found even after a refresh, the value stays
    // unspecified.
    if (a_value == O::cp_po_NonSpecificato) {
        TPrinter* pr = Stampante();
        QString err;
        if (pr && pr->Count() == 0) pr->Refresh();
        if (pr && pr->Count() > 0) {
            if (!pr->ActivePrinter()) (void)TPrinterHelper::SelectDefaultPrinter(pr, err);
            a_value = pr->Orientation == TPrinterOrientation::poLandscape ? O::cp_po_Landscape : O::cp_po_Portrait;
        }
    }
    // An automatic orientation leaves the preview and the margins as they are.
    if (a_value != O::cp_po_Portrait && a_value != O::cp_po_Landscape && a_value != O::cp_po_NonSpecificato) return;
    // A value still unspecified makes both flags false, so neither sheet is shown.
    PrintCfg_Kit::MostraOrientamento(layAnteprimaOrientamento, FViewPageOrientation_Portrait, FViewPageOrientation_Landscape,
                                     a_value == O::cp_po_Portrait, a_value == O::cp_po_Landscape, FPaper_Size_Text);
    // Only the editor for one copy per page is told the orientation; an unspecified one counts as
    // portrait here.
    if (FViewMarginKind == TViewMarginKind::vmk_OneCopyPerPage && FView_PageMargins_OneCopy)
        FView_PageMargins_OneCopy->SetIsLandscape(a_value == O::cp_po_Landscape);
    AggiornaControlla();
}

// Colours the button according to whether the chosen printer and orientation suit A6 copies on an
// A5 sheet. Other modes return before Stampante() is called, so they do not create the printer
// object just for this check. The explanation in testo is dropped here.
void TFrame_StampaRicevuta_Detail_CfgPages::AggiornaControlla() {
    const bool a6 = FPrintAs == FSRD_D::M::src_DueCopie_A6portrait_In_A5landscape;
    sbtn_CheckParameters->setVisible(a6);
    if (!a6) return;
    QString testo;
    const bool ok = A5_DiagnosticaStampante(Stampante(), FSelectedPrinter_DeviceName, OrientamentoNelCombo(), testo);
    sbtn_CheckParameters->setStyleSheet(ok ? u"color:#0877E2;"_s : u"color:#FF0000;"_s);
}

// Runs the check again instead of trusting the button's colour, so the message reflects the
// settings at the moment of the press and can give the reasons.
void TFrame_StampaRicevuta_Detail_CfgPages::sbtn_CheckParametersClick() {
    QString testo;
    if (A5_DiagnosticaStampante(Stampante(), FSelectedPrinter_DeviceName, OrientamentoNelCombo(), testo))
        TDialogService::Get()->MostraMessaggio(u"I parametri di stampa consentono di stampare in formato A6."_s);
    else
        TDialogService::Get()->MostraMessaggio(u"I parametri di stampa non consentono di stampare in formato A6.\n\n"_s + testo);
}

// Passes the four margins of the editor in use to the image page, so that it works with the
// current values before they are saved. With no editor in use nothing is passed on.
void TFrame_StampaRicevuta_Detail_CfgPages::MarginiCambiati() {
    float l = 0, r = 0, t = 0, b = 0;
    if (FViewMarginKind == TViewMarginKind::vmk_OneCopyPerPage && FView_PageMargins_OneCopy) {
        l = FView_PageMargins_OneCopy->GetMarginLeft();
        r = FView_PageMargins_OneCopy->GetMarginRight();
        t = FView_PageMargins_OneCopy->GetMarginTop();
        b = FView_PageMargins_OneCopy->GetMarginBottom();
    } else if (FViewMarginKind == TViewMarginKind::vmk_TwoCopiesPerPage && FView_PageMargins_TwoCopies) {
        l = FView_PageMargins_TwoCopies->GetMarginLeft();
        r = FView_PageMargins_TwoCopies->GetMarginRight();
        t = FView_PageMargins_TwoCopies->GetMarginTop();
        b = FView_PageMargins_TwoCopies->GetMarginBottom();
    } else {
        return;
    }
    FView_ImageHeader->SetPageMargins(l, r, t, b);
    AggiornaControlla();
}

// Passes the size through Contenuto_Valido before storing it. The step buttons and the automatic
// choice write the field directly: the first apply the limits themselves, the second needs a plain
// 0.
void TFrame_StampaRicevuta_Detail_CfgPages::SetContentFontSize(double a_value) {
    FContent_FontSize_Value = H_Punti::Contenuto_Valido(a_value);
    MostraContentFontSize();
}

// While the size is automatic the label is empty, whatever number the field holds.
void TFrame_StampaRicevuta_Detail_CfgPages::MostraContentFontSize() {
    if (chkContent_FontSize_Automatic->isChecked())
        txtContent_FontSize->clear();
    else
        txtContent_FontSize->setText(H_Punti::Testo(FContent_FontSize_Value));
}

// The header's step buttons are disabled when the size is automatic or the title is switched off.
// Those of the content stay enabled and rely on PassoContenuto returning false.
void TFrame_StampaRicevuta_Detail_CfgPages::MostraPageHeaderFontSize() {
    const bool autom = chkPageHeader_FontSize_Automatic->isChecked();
    txtPageHeader_FontSize->setText(autom ? QString() : H_Punti::Testo(FPageHeader_FontSize_Value));
    const bool attivi = FPageHeader_IsEnabled && !autom;
    sbtnPageHeader_FontSize_Dec->setEnabled(attivi);
    sbtnPageHeader_FontSize_Inc->setEnabled(attivi);
}

// The button repeats while held down, so this runs once for each repeat until the limit holds the
// value.
void TFrame_StampaRicevuta_Detail_CfgPages::sbtnContent_FontSize_DecClick() {
    if (PrintCfg_Kit::PassoContenuto(chkContent_FontSize_Automatic, FContent_FontSize_Value, -1)) MostraContentFontSize();
}

void TFrame_StampaRicevuta_Detail_CfgPages::sbtnContent_FontSize_IncClick() {
    if (PrintCfg_Kit::PassoContenuto(chkContent_FontSize_Automatic, FContent_FontSize_Value, 1)) MostraContentFontSize();
}

// The box is read when the timer fires, not when it was clicked, so two quick clicks end in the
// state finally shown. Ticking overwrites the size with 0, so the earlier one is lost and
// unticking starts again from 10.
void TFrame_StampaRicevuta_Detail_CfgPages::chkContent_FontSize_AutomaticChange() {
    TTimerOneShot::Start(60, this, [this] {
        if (chkContent_FontSize_Automatic->isChecked())
            FContent_FontSize_Value = 0;
        else
            SetContentFontSize(10);
        // SetContentFontSize has already redrawn the label; this call serves the automatic branch,
        // which sets the field directly.
        MostraContentFontSize();
    });
}

// The automatic box is tested inside the timer, so a step pressed just before the box is ticked
// may find it ticked and change nothing.
void TFrame_StampaRicevuta_Detail_CfgPages::sbtnPageHeader_FontSize_DecClick() {
    TTimerOneShot::Start(60, this, [this] {
        if (PrintCfg_Kit::PassoTitolo(chkPageHeader_FontSize_Automatic, FPageHeader_FontSize_Value, -1)) MostraPageHeaderFontSize();
    });
}

void TFrame_StampaRicevuta_Detail_CfgPages::sbtnPageHeader_FontSize_IncClick() {
    TTimerOneShot::Start(60, this, [this] {
        if (PrintCfg_Kit::PassoTitolo(chkPageHeader_FontSize_Automatic, FPageHeader_FontSize_Value, 1)) MostraPageHeaderFontSize();
    });
}

// Unlike the content size, a positive value survives unticking and 12 is used only when there is
// none. With 16 stored, ticking sets 0 and a later unticking gives 12; if both clicks come before
// the timers fire, the 16 stays.
void TFrame_StampaRicevuta_Detail_CfgPages::chkPageHeader_FontSize_AutomaticChange() {
    TTimerOneShot::Start(60, this, [this] {
        if (chkPageHeader_FontSize_Automatic->isChecked())
            FPageHeader_FontSize_Value = 0;
        else if (FPageHeader_FontSize_Value <= 0)
            FPageHeader_FontSize_Value = 12;
        MostraPageHeaderFontSize();
    });
}

// The flag decides only whether the step buttons are enabled; ValidaESalva does not store it.
void TFrame_StampaRicevuta_Detail_CfgPages::chkPageHeader_VisibleChange() {
    TTimerOneShot::Start(60, this, [this] {
        FPageHeader_IsEnabled = chkPageHeader_Visible->isChecked();
        MostraPageHeaderFontSize();
    });
}

void TFrame_StampaRicevuta_Detail_CfgPages::chkUseTwoOrMorePagesChange() {
    TTimerOneShot::Start(60, this, [this] { FUseFixedPages = chkUseTwoOrMorePages->isChecked(); });
}

// a_dest is either the layout being edited, when saving, or a fresh one, for the trial print. A
// fresh one is first filled from the edited layout, so that settings without a control on this
// screen carry over. On false, none of the screen's values have reached a_dest; a_message gives
// the reason, but stays empty when there is no layout at all.
bool TFrame_StampaRicevuta_Detail_CfgPages::ValidaESalva(TCfgPrint_PageLayout* a_dest, QString& a_message) {
    using O = FSRD_D::O;
    a_message.clear();
    if (!a_dest || !FCfg_Weak) return false;
    if (a_dest != FCfg_Weak) a_dest->CopyFrom(FCfg_Weak);
    const O orient = OrientamentoNelCombo();
    if (orient != O::cp_po_Portrait && orient != O::cp_po_Landscape) {
        a_message = u"Selezionare l'orientamento del foglio."_s;
        return false;
    }
    // Everything is checked before anything is written into the destination.
    TCfgPrint_PageLayout prova;
    // Starting from the full contents of a_dest matters because the final CopyFrom copies the
    // trial back as a whole: fields not set below keep their present values.
    prova.CopyFrom(a_dest);
    prova.FDeviceName = FSelectedPrinter_DeviceName;
    prova.FShowPrintDialog = swShowPrintDialog->isChecked();
    prova.FPrinterOrientation = orient;
    // The editors are used without a null test because Prepare sets FViewMarginKind and makes the
    // matching editor together.
    switch (FViewMarginKind) {
        case TViewMarginKind::vmk_OneCopyPerPage:
            if (!FView_PageMargins_OneCopy->Save(&prova.FMarginA, a_message)) return false;
            break;
        case TViewMarginKind::vmk_TwoCopiesPerPage:
            if (!FView_PageMargins_TwoCopies->Save(&prova, a_message)) return false;
            break;
        default: return false;
    }
    // Checks the content size and turns the box and the value into the number to store, left in
    // punti; a refusal puts its reason in a_message.
    double punti = 0;
    if (!H_Punti::Contenuto_DaSalvare(chkContent_FontSize_Automatic->isChecked(), FContent_FontSize_Value, punti, a_message))
        return false;
    prova.FContent_FontSize = float(punti);
    // The reverse of Prepare: a ticked box is stored as 0.
    prova.FHeader_FontSize = chkPageHeader_FontSize_Automatic->isChecked() ? 0 : float(FPageHeader_FontSize_Value);
    prova.FStampaPiuPagine = chkUseTwoOrMorePages->isChecked();
    prova.FUseColors = swUseColors->isChecked();
    prova.FIntestazioneDelDocumento = edtIntestazione->text();
    prova.FIntestazioneDelDocumento_Pagamenti = edtIntestazione_Pagamenti->text();
    // The image page is the last that can refuse, and at this point a_dest still has none of the
    // new values.
    if (!FView_ImageHeader->Save(&prova, a_message)) return false;
    a_dest->CopyFrom(&prova);
    return true;
}

// The flag goes up before the checks, so that a second press is ignored while a message is open,
// and comes down on failure so that the user can correct and try again. After a successful save it
// stays up until the next opening.
void TFrame_StampaRicevuta_Detail_CfgPages::sbtnSalvaClick() {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    QString msg;
    if (!ValidaESalva(FCfg_Weak, msg)) {
        TDialogService::Get()->MostraMessaggio(msg);
        FChiusuraInCorso = false;
        return;
    }
    // The layout is already written by now; only the closing is delayed. The second argument tells
    // the owner that the changes were saved, where cancelling passes false.
    TTimerOneShot::Start(120, this, [this] {
        if (FOnCloseProc) FOnCloseProc(nullptr, true);
    });
}

// There is nothing to undo, as this class writes the layout only in ValidaESalva. The flag is
// shared with the save button, so whichever is pressed first wins.
void TFrame_StampaRicevuta_Detail_CfgPages::sbtnToolbarCancelClick() {
    PrintCfg_Kit::ChiudiUnaVolta(this, FChiusuraInCorso, [this] {
        if (FOnCloseProc) FOnCloseProc(nullptr, false);
    });
}

// Prints the values now on the screen without saving them: they go into a temporary layout, and
// the edited one stays as it is. The same checks as for saving apply, so a wrong margin stops the
// trial print too.
void TFrame_StampaRicevuta_Detail_CfgPages::sbtnMargins_Toolbar_PrintClick() {
    PrintCfg_Kit::ProvaUnaVolta(this, FProvaStampaInCorso, [this] {
        if (!FDemoPrintHelper) FDemoPrintHelper = std::make_unique<TStampaRicevuta_StampaDemo_Helper>();
        TCfgPrint_PageLayout nuovo;
        QString msg;
        if (!ValidaESalva(&nuovo, msg)) {
            TDialogService::Get()->MostraMessaggio(u"I parametri non consentono di stampare.\n\n"_s + msg);
            return;
        }
        // A successful print can still bring back a message, which is then shown without the error
        // heading.
        if (!FDemoPrintHelper->PrintDemo(&nuovo, msg))
            TDialogService::Get()->MostraMessaggio(u"Errore di stampa:\n"_s + msg);
        else if (!msg.isEmpty())
            TDialogService::Get()->MostraMessaggio(msg);
    });
}

// Before the list opens, the printer object is set to match the screen: the chosen printer active,
// then its resolution, paper size and orientation. After that the screen is covered and the list
// is opened above the cover.
void TFrame_StampaRicevuta_Detail_CfgPages::sbtnPrinterDevice_SelectPrinterClick() {
    TTimerOneShot::Start(60, this, [this] {
        if (TPrinter* pr = Stampante()) {
            PrintCfg_Kit::RiattivaStampante(pr, FSelectedPrinter_DeviceName);
            TPrinterHelper::SelectFirstDPIIndex(pr);
            // The paper size is set only when there is an active printer, and a failure is ignored
            // so that the list opens anyway.
            if (!TPrinterHelper::IsActivePrinterNil(pr))
                (void)TPrinterHelper::SetPageSize_Temporary(pr, TStampaRicevutaComeEnum_Helper::PrintAs_to_PaperSizeEnum(FPrintAs));
            const auto o = OrientamentoNelCombo();
            // The combo box decides when it has a selection. Otherwise only the single A4 copy
            // gives portrait: with nothing selected, two A5 copies on A4 give landscape.
            const bool portrait = o == FSRD_D::O::cp_po_Portrait ||
                                  (o != FSRD_D::O::cp_po_Landscape && FPrintAs == FSRD_D::M::src_UnaCopia_A4portrait);
            TPrinterHelper::SetPrinterOrientarion(pr, portrait ? FSRD_D::G::gas_po_Portrait : FSRD_D::G::gas_po_Landscape);
        }
        if (!FOpaqueScreenController) FOpaqueScreenController = std::make_unique<TOpaqueScreenController>(this);
        FOpaqueScreenController->Show(0);
        // These callbacks serve later openings of the list too, so they capture only this and read
        // the fields when they run.
        PrintCfg_Kit::ApriSceltaStampante(this, FView_SelectPrinter, FSelectedPrinter_DeviceName, [this] { return Stampante(); },
                                          [this](bool a_ok) {
                                              if (a_ok) {
                                                  MostraStampante();
                                                  AggiornaControlla();
                                              }
                                              // Runs after a cancel as well as after a choice;
                                              // without it the cover would stay over the screen.
                                              FView_SelectPrinter->lower();
                                              if (FOpaqueScreenController) FOpaqueScreenController->Hide();
                                          });
    });
}

// The A6 check is repeated because its result depends on the printer, which is now the default
// one.
void TFrame_StampaRicevuta_Detail_CfgPages::sbtnPrinterDevice_DeselectPrinterClick() {
    TTimerOneShot::Start(60, this, [this] {
        PrintCfg_Kit::DeselezionaStampante(Stampante(), FSelectedPrinter_DeviceName);
        MostraStampante();
        AggiornaControlla();
    });
}

// To be called before the screen is deleted. The layout pointer goes first, so a late ValidaESalva
// returns false instead of reaching a layout that may be gone; the combo box controller is told
// before it is destroyed. After setParent(nullptr) no parent deletes this widget any more, so the
// caller has to.
void TFrame_StampaRicevuta_Detail_CfgPages::PrimaDiChiamareFree() {
    FCfg_Weak = nullptr;
    if (FComboBoxController_PrinterOrientation) FComboBoxController_PrinterOrientation->PrimaDiChiamareFree();
    FComboBoxController_PrinterOrientation.reset();
    FOpaqueScreenController.reset();
    setParent(nullptr);
}

void TFrame_StampaRicevuta_Detail_CfgPages::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }
