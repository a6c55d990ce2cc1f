/*
 * Edits the print configuration of the furnishings grid on a tabbed screen, with a preview text
 * and a test print. AnimationIn_Begin resets the screen, then AnimationIn_End loads FCfg after a
 * delay and MostraCfg spreads it over the controls and the working members. User changes come back
 * through handlers, many of them delayed by 60 ms, and some refresh the preview. Saving, preview
 * and test print all gather the screen through ValidaECopia; the last two use a scratch copy, so
 * FCfg is written only by loading and saving. FCaricamento mutes the handlers while code sets the
 * controls.
 */
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Printing/DimensioneCaratteri_ViewModelHelper_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/SpiaggeEditorPrecedente_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_CellSize_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_PrintGrid_Cfg_SelectPages_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "UI/Stampa_Cfg/Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit.h"
#include "UI/Stampa_Cfg/PrintCfg_Kit_Unit.h"
#include "UI/Stampa_Cfg/Frame_Printer_SelectPrinter_Unit.h"

using namespace Qt::StringLiterals;

using H_Punti = TDimensioneCaratteri_ViewModelHelper;

namespace Frame_GrigliaArredi_Stampa_Cfg_Unit_detail {

using G = TGrigliaArredi_Stampa_PrinterOrientationEnum;

QVBoxLayout* Pagina(QTabWidget* a_tc, const QString& a_titolo, QWidget*& a_dentro) {
    return PrintCfg_Kit::Pagina(a_tc, a_titolo, 620, 0, a_dentro);
}

QLabel* Valore(QWidget* a_p) {
    auto* l = new QLabel(a_p);
    l->setMinimumWidth(60);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The active look marks a number that counts, the grey one a number that is ignored. Both borders
// are 2 px wide, so switching looks does not shift the text.
void StileValore(QLabel* a_l, bool a_attivo) {
    a_l->setStyleSheet(a_attivo ? u"font-size:18px;background:#FFFFFF;border:2px solid #D9F297;"_s
                                : u"font-size:18px;background:transparent;border:2px solid #C0C0C0;"_s);
}

QString Punti(double a_v) { return TDimensioneCaratteri_ViewModelHelper::Testo(a_v); }

}  // namespace Frame_GrigliaArredi_Stampa_Cfg_Unit_detail

namespace FGASC_D = Frame_GrigliaArredi_Stampa_Cfg_Unit_detail;

TFrame_GrigliaArredi_Stampa_Cfg::TFrame_GrigliaArredi_Stampa_Cfg(QWidget* AOwner) : QWidget(AOwner) {
    const PrintCfg_Kit::TSchermo schermo = PrintCfg_Kit::Schermo(this);
    QVBoxLayout* v = schermo.Colonna;
    QWidget* bar = schermo.Barra;
    QHBoxLayout* hb = schermo.RigaBarra;
    sbtnAnnulla = new QPushButton(u"Annulla"_s, bar);
    sbtnAnnulla->setToolTip(u"Annulla le modifiche e chiude questa finestra."_s);
    auto* titolo = PrintCfg_Kit::TitoloBarra(bar, u"Griglia arredi: Configurazione di stampa"_s);
    sbtnSalva = PrintCfg_Kit::BottoneSalva(bar, u"Salve le modifiche e chiude questa finestra."_s);
    hb->addWidget(sbtnAnnulla);
    hb->addWidget(titolo, 1);
    hb->addWidget(sbtnSalva);
    v->addWidget(bar);

    const PrintCfg_Kit::TCorpo corpo = PrintCfg_Kit::Corpo(this, v, 280);
    tc = corpo.Schede;
    cbSpiaggia = new QComboBox(corpo.Lato);
    corpo.ColonnaLato->addWidget(cbSpiaggia);
    txtAnteprima = new QLabel(corpo.Lato);
    txtAnteprima->setWordWrap(true);
    txtAnteprima->setStyleSheet(u"background:#FFFFFF;border:1px solid #DDDDDD;padding:6px;"_s);
    corpo.ColonnaLato->addWidget(txtAnteprima);
    sbtnProvaStampa = PrintCfg_Kit::FineLato(
        corpo,
        u"Eseguire delle prove di stampa ogni volta che viene modificata la configurazione.\n\nSi noti che per eseguire le prove di stampa è possibile usare la stampante virtuale (PDF oppure XPS).\nLa stampante virtuale non consuma inchiostro:\n1) la stampa viene registrata come file nella cartella selezionata;\n2) nel sistema operativo, aprire la cartella dove è stato registrato il file contenente la stampa. Il file ha estensione .pdf o .xps;\n3) fare doppio click sul file con estensione .pdf o .xps. La stampa verrà visualizzata sullo schermo."_s);

    // pg and p are reused: each call of Pagina below points both at a new tab, so a tab's controls
    // must be created before the next call.
    QWidget* pg = nullptr;
    // "Stampante"
    QVBoxLayout* p = FGASC_D::Pagina(tc, u"Stampante"_s, pg);
    const PrintCfg_Kit::TSezioneStampante stampante = PrintCfg_Kit::SezioneStampante(pg, p);
    txtPrinterDevice = stampante.Nome;
    sbtnPrinterDevice_SelectPrinter = stampante.Seleziona;
    sbtnPrinterDevice_DeselectPrinter = stampante.Deseleziona;
    swShowPrintDialog = stampante.MostraOpzioni;
    p->addStretch();

    // "Pagina"
    p = FGASC_D::Pagina(tc, u"Pagina"_s, pg);
    layAnteprimaOrientamento = PrintCfg_Kit::SezioneOrientamento(pg, p, cbOrientamento);
    PrintCfg_Kit::Intestazione(pg, p, u"Margini del foglio"_s);
    FView_PageMargins = new TFrame_GrigliaArredi_Stampa_Cfg_PageMargins(pg);
    p->addWidget(FView_PageMargins);
    p->addStretch();

    // "Intestazione di pagina"
    p = FGASC_D::Pagina(tc, u"Intestazione di pagina"_s, pg);
    chkPageHeader_Visible = new QCheckBox(u"Stampa titolo in ciascuna pagina"_s, pg);
    p->addWidget(chkPageHeader_Visible);
    // The sample title takes the date of the day on which the screen is built and is not refreshed
    // afterwards.
    p->addWidget(PrintCfg_Kit::Nota(
        pg, u"Il titolo viene stampato nel margine superiore della pagina.\nIl titolo serve a identificare il numero di pagina, la spiaggia e il giorno.\n\nEsempio:\n"_s +
                Format(u"Pagina x: 1 di 3, y: 1 di 2, Spiaggia principale, %s"_s, {FormatDateTime(u"ddddd"_s, TClock::Today())})));
    chkPageHeader_FontSize_Automatic = new QCheckBox(u"Dimensione del titolo automatica"_s, pg);
    p->addWidget(chkPageHeader_FontSize_Automatic);
    sbtnPageHeader_FontSize_Dec = PrintCfg_Kit::Passo(pg, u"-"_s);
    txtPageHeader_FontSize = FGASC_D::Valore(pg);
    sbtnPageHeader_FontSize_Inc = PrintCfg_Kit::Passo(pg, u"+"_s);
    p->addLayout(PrintCfg_Kit::RigaPunti(pg, sbtnPageHeader_FontSize_Dec, txtPageHeader_FontSize, sbtnPageHeader_FontSize_Inc));
    p->addStretch();

    // "Contenuto"
    p = FGASC_D::Pagina(tc, u"Contenuto"_s, pg);
    chkUseFixedPages = new QCheckBox(u"Stampa un numero di pagine determinato"_s, pg);
    p->addWidget(chkUseFixedPages);
    p->addWidget(PrintCfg_Kit::Nota(pg, u"Scegli un numero di fisso di pagine.\nTutti i parametri verranno calcolati automaticamente."_s));
    auto* hf = new QHBoxLayout();
    sbtnSelezionaPagine = new QPushButton(u"Seleziona pagine.."_s, pg);
    txtFixedPages = FGASC_D::Valore(pg);
    txtFixedPages->setMinimumWidth(110);
    txtFixedPages_Unit = new QLabel(pg);
    hf->addWidget(sbtnSelezionaPagine);
    hf->addWidget(txtFixedPages);
    hf->addWidget(txtFixedPages_Unit);
    hf->addStretch();
    p->addLayout(hf);
    txtCellSizeHeading = PrintCfg_Kit::Intestazione(pg, p, u"Personalizza la dimensione del posto spiaggia"_s);
    FView_CellSize = new TFrame_GrigliaArredi_Stampa_Cfg_CellSize(pg);
    p->addWidget(FView_CellSize);
    p->addStretch();

    // "Caratteri e colori"
    p = FGASC_D::Pagina(tc, u"Caratteri e colori"_s, pg);
    PrintCfg_Kit::Intestazione(pg, p, u"Dimensione dei caratteri"_s);
    chkContent_FontSize_Automatic = new QCheckBox(u"Dimensione del testi automatica"_s, pg);
    p->addWidget(chkContent_FontSize_Automatic);
    sbtnContent_FontSize_Dec = PrintCfg_Kit::Passo(pg, u"-"_s);
    txtContent_FontSize = FGASC_D::Valore(pg);
    // Styled once as active: MostraContentFontSize only blanks the number in automatic mode,
    // whereas the page title's box changes its look in MostraPageHeader.
    FGASC_D::StileValore(txtContent_FontSize, true);
    sbtnContent_FontSize_Inc = PrintCfg_Kit::Passo(pg, u"+"_s);
    p->addLayout(PrintCfg_Kit::RigaPunti(pg, sbtnContent_FontSize_Dec, txtContent_FontSize, sbtnContent_FontSize_Inc));
    p->addWidget(PrintCfg_Kit::NotaDimensione10(pg));
    PrintCfg_Kit::Intestazione(pg, p, u"Colori"_s);
    swDrawCellBackground = new QCheckBox(u"Stampa sfondo cella"_s, pg);
    swDrawColors = new QCheckBox(u"Stampa a colori"_s, pg);
    p->addWidget(swDrawCellBackground);
    p->addWidget(swDrawColors);
    p->addStretch();

    // The popup of the fixed sheets.
    popPagine = new QFrame(this);
    popPagine->setObjectName(u"popPagine"_s);
    // The selector names this one object, so the border and background are not inherited by the
    // labels and buttons inside the popup.
    popPagine->setStyleSheet(u"#popPagine{background:#FFFFFF;border:1px solid #999999;border-radius:8px;}"_s);
    auto* vp = new QVBoxLayout(popPagine);
    auto* hpop = new QHBoxLayout();
    auto* tp = new QLabel(u"Numero di pagine"_s, popPagine);
    tp->setStyleSheet(u"font-size:15pt;"_s);
    auto* chiudi = new QPushButton(u"Chiudi"_s, popPagine);
    hpop->addWidget(tp, 1);
    hpop->addWidget(chiudi);
    vp->addLayout(hpop);
    popPagine->hide();
    connect(chiudi, &QPushButton::clicked, this, [this] { sbtnPopupCloseClick(); });

    FComboBoxController_PrinterOrientation =
        std::make_unique<TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController>(cbOrientamento, false);
    FComboBoxController_PrinterOrientation->OnUserSelect = [this](FGASC_D::G a_pos) {
        TTimerOneShot::Start(60, this, [this, a_pos] { ApplicaOrientamento(a_pos, true); });
    };
    FCBC_Beach = std::make_unique<TComboBoxController_Spiagge>(cbSpiaggia, false, false, true);
    FCBC_Beach->OnUserSelect = [this](TComboBoxSpiagge_SelezioneTipo_Enum, const QString&) {
        TTimerOneShot::Start(60, this, [this] { AggiornaAnteprima(); });
    };
    // MostraCfg fills the fields one group at a time; without the test a preview could be worked
    // out from a half-loaded screen.
    FView_PageMargins->OnChanged = [this] {
        if (!FCaricamento) AggiornaAnteprima();
    };
    FView_CellSize->FOnChanged = [this] {
        if (!FCaricamento) AggiornaAnteprima();
    };

    connect(sbtnSalva, &QPushButton::clicked, this, [this] { sbtnSalvaClick(); });
    connect(sbtnAnnulla, &QPushButton::clicked, this, [this] { sbtnAnnullaClick(); });
    connect(sbtnProvaStampa, &QPushButton::clicked, this, [this] { sbtnProvaStampaClick(); });
    connect(sbtnSelezionaPagine, &QPushButton::clicked, this, [this] { sbtnSelezionaPagineClick(); });
    connect(sbtnPrinterDevice_SelectPrinter, &QPushButton::clicked, this, [this] { sbtnPrinterDevice_SelectPrinterClick(); });
    connect(sbtnPrinterDevice_DeselectPrinter, &QPushButton::clicked, this, [this] { sbtnPrinterDevice_DeselectPrinterClick(); });
    connect(sbtnContent_FontSize_Dec, &QPushButton::clicked, this, [this] { sbtnContent_FontSize_DecClick(); });
    connect(sbtnContent_FontSize_Inc, &QPushButton::clicked, this, [this] { sbtnContent_FontSize_IncClick(); });
    connect(sbtnPageHeader_FontSize_Dec, &QPushButton::clicked, this, [this] { sbtnPageHeader_FontSize_DecClick(); });
    connect(sbtnPageHeader_FontSize_Inc, &QPushButton::clicked, this, [this] { sbtnPageHeader_FontSize_IncClick(); });
    connect(chkContent_FontSize_Automatic, &QCheckBox::toggled, this, [this](bool a_on) {
        // Tested when the signal arrives and not in the delayed part: by the time the timer fires,
        // MostraCfg has already cleared the flag.
        if (FCaricamento) return;
        TTimerOneShot::Start(60, this, [this, a_on] {
            // 0 stands for the automatic size, and leaving automatic mode starts again from 10
            // points.
            FContent_FontSize_Value = a_on ? 0 : 10;
            MostraContentFontSize();
        });
    });
    connect(chkPageHeader_Visible, &QCheckBox::toggled, this, [this](bool a_on) {
        if (FCaricamento) return;
        TTimerOneShot::Start(60, this, [this, a_on] {
            FPageHeader_IsEnabled = a_on;
            MostraPageHeader();
        });
    });
    connect(chkPageHeader_FontSize_Automatic, &QCheckBox::toggled, this, [this](bool a_on) {
        if (FCaricamento) return;
        TTimerOneShot::Start(60, this, [this, a_on] {
            // Switching to automatic stores 0, so switching back finds 0 and starts from 12
            // points; a size other than 0 is kept.
            if (a_on)
                FPageHeader_FontSize_Value = 0;
            else if (FPageHeader_FontSize_Value == 0)
                FPageHeader_FontSize_Value = 12;
            MostraPageHeader();
        });
    });
    connect(chkUseFixedPages, &QCheckBox::toggled, this, [this](bool a_on) {
        if (FCaricamento) return;
        TTimerOneShot::Start(60, this, [this, a_on] {
            FUseFixedPages = a_on;
            // Fixed pages need at least one row and one column. If either is below 1 both restart
            // at 1: a stored 0 x 3 becomes 1 x 1, not 1 x 3.
            if (a_on && (FFixedPages_RowBase1 < 1 || FFixedPages_ColumnBase1 < 1)) FFixedPages_RowBase1 = FFixedPages_ColumnBase1 = 1;
            MostraFixedPages();
            AggiornaAnteprima();
        });
    });
}

TFrame_GrigliaArredi_Stampa_Cfg::~TFrame_GrigliaArredi_Stampa_Cfg() = default;

// Creates the printer object on first use and keeps it for the orientation lookup and the printer
// choice. The result can be null, which ApplicaOrientamento and the printer choice test for. The
// test print creates a printer of its own.
TPrinter* TFrame_GrigliaArredi_Stampa_Cfg::Stampante() {
    if (!FPrinter) FPrinter = TPrinter::Create();
    return FPrinter.get();
}

// Brings the screen back to a neutral state at each opening, before the stored configuration is
// loaded by AnimationIn_End.
void TFrame_GrigliaArredi_Stampa_Cfg::AnimationIn_Begin() {
    // Left true by an earlier close, this flag would make sbtnSalvaClick return at once on a
    // screen that is opened again.
    FChiusuraInCorso = false;
    FSelectedPrinter_DeviceName.clear();
    MostraStampante();
    swShowPrintDialog->setChecked(false);
    tc->setCurrentIndex(0);
    FModelCache.clear();
    FCBC_Beach->AggiornaContenuto();
    // The first beach is taken only when the refreshed list has no selection, so a choice that
    // survives the refresh is kept.
    if (!FCBC_Beach->IsItemSelected()) FCBC_Beach->SelezionaLaPrimaSpiaggia();
}

void TFrame_GrigliaArredi_Stampa_Cfg::AnimationIn_End() {
    // The file is read 250 ms after the opening animation ends. FCaricata turns true only once the
    // values are on screen, so until then the controls do not yet reflect the file.
    TTimerOneShot::Start(250, this, [this] {
        tc->setCurrentIndex(0);
        FCfg = TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default();
        MostraCfg();
        FCaricata = true;
    });
}

void TFrame_GrigliaArredi_Stampa_Cfg::MostraStampante() {
    txtPrinterDevice->setText(PrintCfg_Kit::NomeStampante(FSelectedPrinter_DeviceName));
}

// Copies FCfg into the controls and the working members. Each check box is set before the matching
// Mostra method runs, because those methods read the box or the member to decide what to display
// and enable.
void TFrame_GrigliaArredi_Stampa_Cfg::MostraCfg() {
    using G = FGASC_D::G;
    // Held until the end, so the setChecked and setText calls below do not start the delayed
    // handlers, which would overwrite the values just loaded, for example a content size of 14
    // with 10.
    FCaricamento = true;
    swShowPrintDialog->setChecked(FCfg.FShowPrintDialog);
    FSelectedPrinter_DeviceName = FCfg.FPrinterDeviceName;
    MostraStampante();
    // With no stored orientation the combo stays without a choice. ValidaECopia then refuses the
    // screen, so the preview reports an error and saving is refused until the user picks one.
    if (FCfg.FOrientation == G::gas_po_NonSpecificato)
        FComboBoxController_PrinterOrientation->Deseleziona();
    else
        FComboBoxController_PrinterOrientation->Seleziona(FCfg.FOrientation);
    const bool landscape = FCfg.FOrientation == G::gas_po_Landscape;
    FView_PageMargins->PreparaDaModello(&FCfg.FMargin, landscape);
    swDrawCellBackground->setChecked(FCfg.FDrawCellBackground);
    swDrawColors->setChecked(FCfg.FDrawColors);
    FView_CellSize->PreparaDaModello(&FCfg, landscape);
    FContent_FontSize_Value = FCfg.FCellContent_FontSize.ToDouble();
    chkContent_FontSize_Automatic->setChecked(FContent_FontSize_Value == 0);
    // 0 means automatic and has to stay 0, so only a real size is passed through Contenuto_Valido.
    if (FContent_FontSize_Value != 0) FContent_FontSize_Value = TDimensioneCaratteri_ViewModelHelper::Contenuto_Valido(FContent_FontSize_Value);
    MostraContentFontSize();
    FPageHeader_IsEnabled = FCfg.FHeaderVisible;
    chkPageHeader_Visible->setChecked(FCfg.FHeaderVisible);
    FPageHeader_FontSize_Value = FCfg.FHeaderFontSize.ToDouble();
    // The title size is not corrected here: MostraPageHeader does it, and only when the title is
    // printed with a size of its own.
    chkPageHeader_FontSize_Automatic->setChecked(FPageHeader_FontSize_Value == 0);
    MostraPageHeader();
    FUseFixedPages = FCfg.FUseFixedPages;
    FFixedPages_RowBase1 = FCfg.FFixedPages_Rows;
    FFixedPages_ColumnBase1 = FCfg.FFixedPages_Columns;
    chkUseFixedPages->setChecked(FUseFixedPages);
    MostraFixedPages();
    // Runs after both views have their model, because an unspecified orientation is resolved here
    // and replaces the portrait limits they were given above. Passing false leaves the preview to
    // the single refresh below.
    ApplicaOrientamento(FCfg.FOrientation, false);
    FCaricamento = false;
    AggiornaAnteprima();
}

// Falls back to the unspecified value when the combo has no choice, whatever the read may have
// left in o.
TGrigliaArredi_Stampa_PrinterOrientationEnum TFrame_GrigliaArredi_Stampa_Cfg::OrientamentoNelCombo() const {
    TGrigliaArredi_Stampa_PrinterOrientationEnum o = FGASC_D::G::gas_po_NonSpecificato;
    if (!FComboBoxController_PrinterOrientation->LeggiSelezionato(o)) return FGASC_D::G::gas_po_NonSpecificato;
    return o;
}

// Applies an orientation to the limits of the margins and cells and to the sheet drawing. It does
// not change the combo, so an orientation resolved from the printer is shown but not taken as the
// user's choice.
void TFrame_GrigliaArredi_Stampa_Cfg::ApplicaOrientamento(TGrigliaArredi_Stampa_PrinterOrientationEnum a_value, bool a_daUtente) {
    using G = FGASC_D::G;
    // An unspecified orientation is taken from the default printer. If there is no printer or it
    // cannot be selected, the value stays unspecified: neither sheet is marked as current, and the
    // limits are those of portrait because landscape is false.
    if (a_value == G::gas_po_NonSpecificato) {
        TPrinter* pr = Stampante();
        QString err;
        if (pr) {
            pr->Refresh();
            if (TPrinterHelper::SelectDefaultPrinter(pr, err))
                a_value = pr->Orientation == TPrinterOrientation::poLandscape ? G::gas_po_Landscape : G::gas_po_Portrait;
        }
    }
    const bool landscape = a_value == G::gas_po_Landscape;
    FView_PageMargins->SetIsLandscape(landscape);
    FView_CellSize->SetIsLandscape(landscape);
    // The sheets of this grid are A4.
    PrintCfg_Kit::MostraOrientamento(layAnteprimaOrientamento, FViewPageOrientation_Portrait, FViewPageOrientation_Landscape,
                                     a_value == G::gas_po_Portrait, landscape, u"A4"_s);
    if (a_daUtente) AggiornaAnteprima();
}

// The check box decides, not the value 0. In manual mode the size is corrected and stored back
// before it is shown; in automatic mode the text is blanked and the stored number is left alone.
void TFrame_GrigliaArredi_Stampa_Cfg::MostraContentFontSize() {
    const bool autom = chkContent_FontSize_Automatic->isChecked();
    if (!autom) FContent_FontSize_Value = TDimensioneCaratteri_ViewModelHelper::Contenuto_Valido(FContent_FontSize_Value);
    txtContent_FontSize->setText(autom ? QString() : FGASC_D::Punti(FContent_FontSize_Value));
}

void TFrame_GrigliaArredi_Stampa_Cfg::MostraPageHeader() {
    const bool on = FPageHeader_IsEnabled;
    const bool autom = chkPageHeader_FontSize_Automatic->isChecked();
    chkPageHeader_FontSize_Automatic->setEnabled(on);
    // The number counts only when the title is printed and its size is not automatic; otherwise
    // the box is empty and grey and both step buttons are off.
    const bool numero = on && !autom;
    if (numero) FPageHeader_FontSize_Value = TDimensioneCaratteri_ViewModelHelper::Titolo_Valido(FPageHeader_FontSize_Value);
    txtPageHeader_FontSize->setText(numero ? FGASC_D::Punti(FPageHeader_FontSize_Value) : QString());
    FGASC_D::StileValore(txtPageHeader_FontSize, numero);
    // The limits work on the size after correction: at 7 the minus button is still on and at 6 it
    // is off, while at 50 the plus button is still on and at 51 it is off.
    sbtnPageHeader_FontSize_Dec->setEnabled(numero && FPageHeader_FontSize_Value >= 7);
    sbtnPageHeader_FontSize_Inc->setEnabled(numero && FPageHeader_FontSize_Value <= 50);
}

// Fixed pages and a custom cell size exclude each other on screen: turning the first on disables
// the cell fields and changes the colour of their heading, but leaves their texts in place.
void TFrame_GrigliaArredi_Stampa_Cfg::MostraFixedPages() {
    sbtnSelezionaPagine->setEnabled(FUseFixedPages);
    FGASC_D::StileValore(txtFixedPages, FUseFixedPages);
    txtCellSizeHeading->setStyleSheet(FUseFixedPages ? u"font-weight:bold;font-size:14px;color:#41425B;margin-top:8px;"_s
                                                     : u"font-weight:bold;font-size:14px;color:#800080;margin-top:8px;"_s);
    FView_CellSize->setEnabled(!FUseFixedPages);
    txtFixedPages->setText(FixedPagesValueText());
    txtFixedPages_Unit->setText(FixedPagesUnitText());
}

// Rows come first, then columns: 2 rows by 3 columns reads "2↓  x  3→ ", and a single sheet reads
// just "1". Empty when fixed pages are off.
QString TFrame_GrigliaArredi_Stampa_Cfg::FixedPagesValueText() const {
    if (!FUseFixedPages) return QString();
    if (FFixedPages_RowBase1 == 1 && FFixedPages_ColumnBase1 == 1) return u"1"_s;
    return Format(u"%d↓  x  %d→ "_s, {FFixedPages_RowBase1, FFixedPages_ColumnBase1});
}

QString TFrame_GrigliaArredi_Stampa_Cfg::FixedPagesUnitText() const {
    if (!FUseFixedPages) return QString();
    // Singular only when both counts are 1: 1 row by 2 columns is already two sheets and takes the
    // plural.
    return FFixedPages_RowBase1 == 1 && FFixedPages_ColumnBase1 == 1 ? u"pagina"_s : u"pagine"_s;
}

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnContent_FontSize_DecClick() {
    // The helper receives the check box along with the size, and its result tells whether the box
    // needs to be shown again. The preview is not refreshed by a step.
    if (PrintCfg_Kit::PassoContenuto(chkContent_FontSize_Automatic, FContent_FontSize_Value, -1)) MostraContentFontSize();
}

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnContent_FontSize_IncClick() {
    if (PrintCfg_Kit::PassoContenuto(chkContent_FontSize_Automatic, FContent_FontSize_Value, 1)) MostraContentFontSize();
}

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnPageHeader_FontSize_DecClick() {
    // With the title switched off the test stops before PassoTitolo is called, so neither the size
    // nor the automatic box is touched.
    if (FPageHeader_IsEnabled && PrintCfg_Kit::PassoTitolo(chkPageHeader_FontSize_Automatic, FPageHeader_FontSize_Value, -1))
        MostraPageHeader();
}

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnPageHeader_FontSize_IncClick() {
    if (FPageHeader_IsEnabled && PrintCfg_Kit::PassoTitolo(chkPageHeader_FontSize_Automatic, FPageHeader_FontSize_Value, 1))
        MostraPageHeader();
}

// Gathers the whole screen into a_dest, or returns false with a message and leaves a_dest as it
// was. Checks run in a fixed order and the first failure ends them, so a_message speaks of one
// problem at a time: orientation, then margins, cell size and text size.
bool TFrame_GrigliaArredi_Stampa_Cfg::ValidaECopia(TGrigliaArredi_Stampa_Cfg& a_dest, QString& a_message) const {
    a_message.clear();
    const auto orient = OrientamentoNelCombo();
    if (orient == FGASC_D::G::gas_po_NonSpecificato) {
        a_message = u"Selezionare l'orientamento del foglio."_s;
        return false;
    }
    // Checked into a copy: a refused screen leaves the target as it was.
    TGrigliaArredi_Stampa_Cfg c = a_dest;
    c.FPrinterDeviceName = FSelectedPrinter_DeviceName;
    c.FShowPrintDialog = swShowPrintDialog->isChecked();
    c.FOrientation = orient;
    if (!FView_PageMargins->Save(&c.FMargin, a_message)) return false;
    c.FDrawCellBackground = swDrawCellBackground->isChecked();
    c.FDrawColors = swDrawColors->isChecked();
    // The cell texts are checked with fixed pages on as well, so an unreadable size refuses the
    // screen even while its fields are disabled.
    if (!FView_CellSize->Save(&c, a_message)) return false;
    double punti = 0;
    if (!H_Punti::Contenuto_DaSalvare(chkContent_FontSize_Automatic->isChecked(), FContent_FontSize_Value, punti, a_message))
        return false;
    c.FCellContent_FontSize = Currency::FromDouble(punti);
    c.FHeaderVisible = chkPageHeader_Visible->isChecked();
    // Automatic is stored as 0, which MostraCfg reads back as a ticked box; a title size of 12 is
    // stored as 12.
    c.FHeaderFontSize = chkPageHeader_FontSize_Automatic->isChecked() ? Currency(0) : Currency::FromDouble(FPageHeader_FontSize_Value);
    c.FUseFixedPages = FUseFixedPages;
    c.FFixedPages_Rows = FFixedPages_RowBase1;
    c.FFixedPages_Columns = FFixedPages_ColumnBase1;
    // The only write to the target, reached after the last check. Fields that this screen does not
    // set keep the value they had in a_dest, since c began as its copy.
    a_dest = c;
    return true;
}

// Works out the preview text for the beach chosen in the combo, using the values now on screen,
// saved or not.
void TFrame_GrigliaArredi_Stampa_Cfg::AggiornaAnteprima() {
    QString id;
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    // The id, the topology and its list of beaches are tested in turn, so a missing link gives a
    // null beach and the message below.
    const TSpiaggia* s = FCBC_Beach->LeggiSelezionato_SoloId(id) && t && t->Spiagge() ? t->Spiagge()->Find(id) : nullptr;
    if (!s) {
        // A beach of the earlier editor is not one this grid can print: said, with what to do.
        const QString precedenti = TSpiaggeEditorPrecedente::Avviso(t, u"la griglia arredi"_s);
        txtAnteprima->setText(precedenti.isEmpty() ? u"Non è stata identificata una spiaggia compatibile."_s
                                                   : u"Non è stata identificata una spiaggia compatibile.\n"_s + precedenti);
        return;
    }
    // The scratch copy is created once from FCfg and then shared with the test print. A refused
    // check leaves it with the last accepted values.
    if (!FCfg_PerStampaDemo) FCfg_PerStampaDemo = std::make_unique<TGrigliaArredi_Stampa_Cfg>(FCfg);
    QString msg;
    if (!ValidaECopia(*FCfg_PerStampaDemo, msg)) {
        // Only a general text is shown here, because this runs while the user is still typing; the
        // precise message appears on saving or on a test print.
        txtAnteprima->setText(u"Errore di lettura delle opzioni."_s);
        return;
    }
    QString testo;
    (void)TGrigliaArredi_Stampa_DemoHelper::CreateDemoInfo2(s, FCfg_PerStampaDemo.get(), FModelCache, testo);
    txtAnteprima->setText(testo);
}

QString TFrame_GrigliaArredi_Stampa_Cfg::TestoAnteprima() const { return txtAnteprima->text(); }

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnSelezionaPagineClick() {
    TTimerOneShot::Start(60, this, [this] {
        // The page chooser is created at the first click and reused afterwards, so its selection
        // has to be set again at each opening.
        if (!FView_SelectePages) {
            FView_SelectePages = new TFrame_PrintGrid_Cfg_SelectPages(popPagine);
            popPagine->layout()->addWidget(FView_SelectePages);
            FView_SelectePages->FOnCloseProc = [this](int a_r, int a_c) { PagineScelte(a_r, a_c); };
        }
        if (FUseFixedPages)
            FView_SelectePages->Select(FFixedPages_RowBase1, FFixedPages_ColumnBase1);
        else
            FView_SelectePages->Deselect();
        // Has to come before the placing below, which uses the popup's final width and height.
        popPagine->adjustSize();
        const QPoint sotto = sbtnSelezionaPagine->mapTo(this, QPoint(0, sbtnSelezionaPagine->height()));
        // Keeps the popup inside the screen: with a screen 900 wide and a popup 300 wide, a button
        // at x 700 gives 600. The inner max keeps the upper bound at 0 for a popup larger than the
        // screen, since std::clamp needs its bounds in order.
        popPagine->move(std::clamp(sotto.x(), 0, std::max(0, width() - popPagine->width())),
                        std::clamp(sotto.y(), 0, std::max(0, height() - popPagine->height())));
        popPagine->raise();
        popPagine->show();
    });
}

// Takes the sheets picked in the popup as rows and columns. Picking them also switches fixed pages
// on, even if the box was not ticked before.
void TFrame_GrigliaArredi_Stampa_Cfg::PagineScelte(int a_righe, int a_colonne) {
    FUseFixedPages = true;
    FFixedPages_RowBase1 = a_righe;
    FFixedPages_ColumnBase1 = a_colonne;
    // The members are already set, so the box is ticked with its handler muted; otherwise a
    // second, delayed update would follow this one.
    FCaricamento = true;
    chkUseFixedPages->setChecked(true);
    FCaricamento = false;
    MostraFixedPages();
    popPagine->hide();
    AggiornaAnteprima();
}

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnPopupCloseClick() {
    TTimerOneShot::Start(60, this, [this] { popPagine->hide(); });
}

bool TFrame_GrigliaArredi_Stampa_Cfg::PopupVisibile() const { return popPagine->isVisible(); }

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnSalvaClick() {
    if (FChiusuraInCorso) return;
    QString msg;
    // FCfg changes only if every check passes. It is replaced before the file is written, so after
    // a failed write the screen stays open and FCfg holds the new values.
    if (!ValidaECopia(FCfg, msg)) {
        TDialogService::Get()->MostraMessaggio(msg);
        return;
    }
    if (!TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(FCfg)) {
        TDialogService::Get()->MostraMessaggio(u"Errore: Configurazione non salvata."_s);
        return;
    }
    // The flag is shared with the cancel button, so one opening is closed by one of the two. The
    // true passed on tells the owner that the configuration was saved.
    PrintCfg_Kit::ChiudiUnaVolta(this, FChiusuraInCorso, [this] {
        if (FOnCloseProc) FOnCloseProc(this, true);
    });
}

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnAnnullaClick() {
    // Nothing is restored here: edits live in the controls and working members, and the next
    // opening loads FCfg from the file again.
    PrintCfg_Kit::ChiudiUnaVolta(this, FChiusuraInCorso, [this] {
        if (FOnCloseProc) FOnCloseProc(this, false);
    });
}

// Prints a demo with the values on screen, without saving them. FProvaStampaInCorso is handed to
// the helper to keep a second test from starting during the first.
void TFrame_GrigliaArredi_Stampa_Cfg::sbtnProvaStampaClick() {
    PrintCfg_Kit::ProvaUnaVolta(this, FProvaStampaInCorso, [this] {
        if (!FCfg_PerStampaDemo) FCfg_PerStampaDemo = std::make_unique<TGrigliaArredi_Stampa_Cfg>(FCfg);
        QString msg;
        if (!ValidaECopia(*FCfg_PerStampaDemo, msg)) {
            TDialogService::Get()->MostraMessaggio(msg);
            TDialogService::Get()->MostraMessaggio(u"I parametri digitati non consentono di stampare."_s);
            return;
        }
        // The beach comes from the demo helper and not from the combo, so the test print may show
        // a different beach from the preview.
        const TSpiaggia* s = TGrigliaArredi_Stampa_DemoHelper::GetSpiaggiaPerStampaDemo();
        if (!s) {
            const QString precedenti =
                TSpiaggeEditorPrecedente::Avviso(TCalvexa::Instance().GetTopologia(), u"la griglia arredi"_s);
            TDialogService::Get()->MostraMessaggio(precedenti.isEmpty() ? u"Nessuna spiaggia compatibile."_s
                                                                        : u"Nessuna spiaggia compatibile.\n"_s + precedenti);
            return;
        }
        // Released first, so the old model is gone before the new one is built; the assignment
        // alone would hold both for a moment.
        FStampaDemo_Model.reset();
        FStampaDemo_Model = TGrigliaArredi_Stampa_DemoHelper::CreateDemoModel(s);
        auto pr = TPrinter::Create();
        QString errore;
        if (!pr || !TGrigliaArredi_Stampa::Print(pr.get(), TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, *FCfg_PerStampaDemo,
                                                 FStampaDemo_Model.get(), errore)) {
            // A cancelled print is the user's own choice and is passed over in silence. A failure
            // without a text, such as no printer object, gets the general message.
            if (!TPrinterLayer::IsCancelled(errore))
                TDialogService::Get()->MostraMessaggio(errore.isEmpty() ? u"Errore di stampa."_s : errore);
        }
    });
}

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnPrinterDevice_SelectPrinterClick() {
    TTimerOneShot::Start(60, this, [this] {
        // The printer is brought to the device and orientation now on screen before the choice
        // opens. Without a printer object this step is skipped and the choice is still opened.
        if (TPrinter* pr = Stampante()) {
            PrintCfg_Kit::RiattivaStampante(pr, FSelectedPrinter_DeviceName);
            TPrinterHelper::SetPrinterOrientarion(pr, OrientamentoNelCombo());
        }
        // The printer is passed as a function, so it is obtained when the chooser asks for it. The
        // name on screen is refreshed only on confirmation.
        PrintCfg_Kit::ApriSceltaStampante(this, FView_SelectPrinter, FSelectedPrinter_DeviceName, [this] { return Stampante(); },
                                          [this](bool a_ok) {
                                              if (a_ok) MostraStampante();
                                          });
    });
}

void TFrame_GrigliaArredi_Stampa_Cfg::sbtnPrinterDevice_DeselectPrinterClick() {
    TTimerOneShot::Start(60, this, [this] {
        // Only the working name is affected; the configuration takes it over through ValidaECopia
        // when the user saves.
        PrintCfg_Kit::DeselezionaStampante(Stampante(), FSelectedPrinter_DeviceName);
        MostraStampante();
    });
}

// To be called before the screen is deleted. The combo controllers are told first, while their
// combo boxes still exist, and then the callbacks that could bring a preview back are cut.
void TFrame_GrigliaArredi_Stampa_Cfg::PrimaDiChiamareFree() {
    if (FComboBoxController_PrinterOrientation) FComboBoxController_PrinterOrientation->PrimaDiChiamareFree();
    if (FCBC_Beach) FCBC_Beach->PrimaDiChiamareFree();
    FModelCache.clear();
    // A late change in a field would otherwise call AggiornaAnteprima, which creates again the
    // scratch copy released below.
    FView_PageMargins->OnChanged = nullptr;
    FView_CellSize->FOnChanged = nullptr;
    FCfg_PerStampaDemo.reset();
    FStampaDemo_Model.reset();
    // Detached from its parent, the screen is no longer deleted along with it, so the caller has
    // to delete it.
    setParent(nullptr);
}
