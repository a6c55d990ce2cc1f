/*
 * Lets the operator choose how the beach is printed as an image, on a card laid over the parent
 * form, and then saves the choice and starts the print. The frame keeps an edit copy of the
 * settings: each page is loaded from it when shown, and the sub-pages write back to it only when
 * confirmed. The page buttons and the orientation stay in their controls until SaveSettingsTo
 * gathers them with the edit copy. Prepare must run before a page is shown, since it creates that
 * copy. The controller owns the flow around the frame: it places it on a form, loads and stores
 * the settings, and reacts to closing.
 */
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "Foundation/DialogService_Unit.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Printing/DrawFourPageBitmap_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PrintBitmap_Settings_Unit_detail {

using H = TPrintBitmap_Settings_ViewModelHelper;
// Counts the frames built so far, so each one gets its own object name: the first ends in 1, the
// second in 2.
std::atomic<int> g_numero{0};
// The opacity slider works in ten-thousandths of its 0..1 range.
constexpr int kOpacitaScala = 10000;

// A row of the main page is a whole push button, so the hover colour and the click cover its full
// width. The caller either gives it a text or lays a label inside it, and connects the click
// itself.
QPushButton* Riga(QWidget* a_p, QVBoxLayout* a_v, const QString& a_hint) {
    auto* b = new QPushButton(a_p);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(a_hint);
    b->setStyleSheet(u"QPushButton{text-align:left;padding:10px;border:none;border-bottom:1px solid #EEEEEE;font-size:14px;}"
                     u"QPushButton:hover{background:#F2F8FF;}"_s);
    a_v->addWidget(b);
    return b;
}

QLabel* Titolo(QWidget* a_p, const QString& a_t) {
    auto* l = new QLabel(a_t, a_p);
    l->setStyleSheet(u"font-size:17px;font-weight:bold;"_s);
    return l;
}

// Builds the bar with the cancelling button on the left and the confirming one on the right. The
// two buttons come back through the reference parameters, so the caller's members are set when
// this returns and can be connected. The grey disabled colour matters for the printer page, where
// the confirming button is switched off until a printer is found.
QWidget* Pulsanti(QWidget* a_p, QPushButton*& a_annulla, const QString& a_ann, QPushButton*& a_ok, const QString& a_okT) {
    auto* w = new QWidget(a_p);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    a_annulla = new QPushButton(a_ann, w);
    a_ok = new QPushButton(a_okT, w);
    a_ok->setStyleSheet(u"QPushButton{color:#0877E2;font-weight:bold;}QPushButton:disabled{color:#AAAAAA;}"_s);
    for (QPushButton* b : {a_annulla, a_ok}) b->setCursor(Qt::PointingHandCursor);
    h->addWidget(a_annulla);
    h->addStretch();
    h->addWidget(a_ok);
    return w;
}

// Fills one grid row with label, edit and unit. Five characters leave room for a value such as
// 12,34 but not 12,345; whether the text is a valid margin is decided later, by LeggiMargine when
// the page is saved.
QLineEdit* Margine(QWidget* a_p, QGridLayout* a_g, int a_row, const QString& a_label) {
    a_g->addWidget(new QLabel(a_label, a_p), a_row, 0);
    auto* e = new QLineEdit(a_p);
    e->setMaxLength(5);
    e->setFixedWidth(80);
    a_g->addWidget(e, a_row, 1);
    a_g->addWidget(new QLabel(u"cm"_s, a_p), a_row, 2);
    return e;
}

}  // namespace Frame_PrintBitmap_Settings_Unit_detail

namespace FPBS_D = Frame_PrintBitmap_Settings_Unit_detail;

// Builds the four pages once and connects them; no settings are read here. The page stack stays
// hidden at the end, so the card shows nothing until Prepare opens the main page.
TFrame_PrintBitmap_Settings::TFrame_PrintBitmap_Settings(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_PrintBitmap_Settings%1"_s.arg(++FPBS_D::g_numero));
    auto* fuori = new QVBoxLayout(this);
    FCard = new QWidget(this);
    FCard->setObjectName(u"card"_s);
    FCard->setAttribute(Qt::WA_StyledBackground);
    // The rule is tied to the object name, so the white rounded background applies to the card and
    // is not repeated by the widgets inside it.
    FCard->setStyleSheet(u"#card{background:#FFFFFF;border-radius:8px;}"_s);
    FCard->setFixedWidth(460);
    auto* ombra = new QGraphicsDropShadowEffect(FCard);
    ombra->setBlurRadius(24);
    ombra->setOffset(0, 4);
    FCard->setGraphicsEffect(ombra);
    auto* hc = new QHBoxLayout();
    hc->addStretch();
    hc->addWidget(FCard);
    hc->addStretch();
    fuori->addStretch();
    fuori->addLayout(hc);
    fuori->addStretch();
    auto* vc = new QVBoxLayout(FCard);
    FPagine = new QStackedWidget(FCard);
    vc->addWidget(FPagine);

    // Main page.
    auto* pm = new QWidget(FPagine);
    auto* vm = new QVBoxLayout(pm);
    txtTitle = FPBS_D::Titolo(pm, QString());
    vm->addWidget(txtTitle);
    lyToolbarTop = new QWidget(pm);
    auto* ht = new QHBoxLayout(lyToolbarTop);
    ht->setContentsMargins(0, 0, 0, 0);
    ht->addWidget(new QLabel(u"Totale:"_s, lyToolbarTop));
    txtSettings_TotalPages = new QLabel(u"1 foglio"_s, lyToolbarTop);
    txtSettings_TotalPages->setStyleSheet(u"font-weight:bold;"_s);
    ht->addWidget(txtSettings_TotalPages);
    ht->addStretch();
    btnSettings_Cancel = new QPushButton(u"Annulla"_s, lyToolbarTop);
    btnSettings_Print = new QPushButton(u"Stampa"_s, lyToolbarTop);
    btnSettings_Print->setStyleSheet(u"color:#0877E2;font-weight:bold;"_s);
    ht->addWidget(btnSettings_Cancel);
    ht->addWidget(btnSettings_Print);
    vm->addWidget(lyToolbarTop);
    rMain_Row_DestinationPrinter = FPBS_D::Riga(pm, vm, u"Tocca per modificare la stampante utilizzata"_s);
    txtSettings_DeviceName = new QLabel(u"Destinazione"_s, rMain_Row_DestinationPrinter);
    // The label covers part of the row button; letting the mouse through it sends the click to the
    // button below, otherwise a click on the text would not open the page.
    txtSettings_DeviceName->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QHBoxLayout(rMain_Row_DestinationPrinter))->addWidget(txtSettings_DeviceName);
    // The button has no text of its own here, only a label laid inside it, so its height is given
    // explicitly.
    rMain_Row_DestinationPrinter->setMinimumHeight(44);
    auto* pag = new QWidget(pm);
    auto* hp = new QHBoxLayout(pag);
    hp->addWidget(new QLabel(u"Pagine"_s, pag));
    auto* gruppo = new QButtonGroup(pag);
    // Each entry holds the address of a button member with its caption and hint; the loop creates
    // the button and stores it in the member through that address.
    const std::pair<QPushButton**, std::pair<QString, QString>> bottoni[] = {
        {&sbtnPrintSettings_Pages_One, {u"1"_s, u"Stampa una pagina"_s}},
        {&sbtnPrintSettings_Pages_TwoH, {u"2 ↔"_s, u"Stampa due pagine, priorità orizzontale"_s}},
        {&sbtnPrintSettings_Pages_TwoV, {u"2 ↕"_s, u"Stampa due pagine, priorità verticale"_s}},
        {&sbtnPrintSettings_Pages_Four, {u"4"_s, u"Stampa quattro pagine"_s}}};
    for (const auto& [ptr, testi] : bottoni) {
        *ptr = new QPushButton(testi.first, pag);
        (*ptr)->setCheckable(true);
        (*ptr)->setToolTip(testi.second);
        (*ptr)->setCursor(Qt::PointingHandCursor);
        (*ptr)->setFixedSize(56, 40);
        (*ptr)->setStyleSheet(u"QPushButton:checked{background:#D1E9F6;border:2px solid #1E90FF;}"_s);
        // A button group is exclusive by default: pressing one button releases the others, and
        // clicking the pressed one does not release it. BottonePremuto relies on this when it
        // returns the first checked button.
        gruppo->addButton(*ptr);
        hp->addWidget(*ptr);
        // The clicked signal comes from the user and not from setChecked(), so RiempiPrincipale
        // can press a button without reporting a change. The total is refreshed by hand for the
        // same reason.
        connect(*ptr, &QPushButton::clicked, this, [this] {
            AggiornaTotale();
            Cambiato();
        });
    }
    hp->addStretch();
    vm->addWidget(pag);
    lyRow_Orientation = new QWidget(pm);
    auto* ho = new QHBoxLayout(lyRow_Orientation);
    ho->addWidget(new QLabel(u"Orientamento disegno"_s, lyRow_Orientation));
    cbSettings_Orientation = new QComboBox(lyRow_Orientation);
    ho->addWidget(cbSettings_Orientation);
    vm->addWidget(lyRow_Orientation);
    lyRow_Orientation->hide();
    // The activated signal is sent for a choice by the user, not when the code fills the combo box
    // or sets its index, so Prepare and RiempiPrincipale raise no change.
    connect(cbSettings_Orientation, QOverload<int>::of(&QComboBox::activated), this, [this] {
        AggiornaTotale();
        Cambiato();
    });
    rMain_Row_Margins = FPBS_D::Riga(pm, vm, u"Tocca per modificare le impostazioni dei margini"_s);
    txtMain_Row_Margins = new QLabel(u"Margini"_s, rMain_Row_Margins);
    txtMain_Row_Margins->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QHBoxLayout(rMain_Row_Margins))->addWidget(txtMain_Row_Margins);
    rMain_Row_Margins->setMinimumHeight(44);
    rMain_Row_AdvancedOptions = FPBS_D::Riga(pm, vm, u"Tocca per modificare impostazioni avanzate"_s);
    rMain_Row_AdvancedOptions->setText(u"Opzioni avanzate"_s);
    lyToolbarBottom = FPBS_D::Pulsanti(pm, btnBottom_Cancel, u"Annulla"_s, btnBottom_Save, u"Salva"_s);
    vm->addWidget(lyToolbarBottom);
    FPagine->addWidget(pm);
    FPageWidgets[TPageId::pid_Main] = pm;

    // Printer page.
    auto* pp = new QWidget(FPagine);
    auto* vp = new QVBoxLayout(pp);
    vp->addWidget(FPBS_D::Titolo(pp, u"Seleziona una stampante"_s));
    edtPrintersSearch = new QLineEdit(pp);
    edtPrintersSearch->setMaxLength(20);
    edtPrintersSearch->setPlaceholderText(u"Cerca destinazione"_s);
    edtPrintersSearch->setClearButtonEnabled(true);
    vp->addWidget(edtPrintersSearch);
    lvPrinters = new QListWidget(pp);
    lvPrinters->setMinimumHeight(180);
    // The chosen row keeps dark text: the style's light highlight would take it away.
    lvPrinters->setStyleSheet(u"QListWidget::item{padding:8px;border-bottom:1px solid #EEEEEE;color:#000000;}"
                              u"QListWidget::item:selected{background:#CCE4FF;color:#000000;}"_s);
    vp->addWidget(lvPrinters);
    txtPrintersList_SelectedPrinter = new QLabel(pp);
    txtPrintersList_SelectedPrinter->setWordWrap(true);
    txtPrintersList_SelectedPrinter->setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so its mouse events are watched in eventFilter.
    txtPrintersList_SelectedPrinter->installEventFilter(this);
    vp->addWidget(txtPrintersList_SelectedPrinter);
    lyRow_SaveAsPDFAndPrint = new QWidget(pp);
    auto* hpdf = new QHBoxLayout(lyRow_SaveAsPDFAndPrint);
    txtSaveAsPDF = new QLabel(u"Salva come PDF"_s, lyRow_SaveAsPDFAndPrint);
    cbSettings_SaveAsPDF_and_Print = new QCheckBox(u"No"_s, lyRow_SaveAsPDFAndPrint);
    hpdf->addWidget(txtSaveAsPDF);
    hpdf->addStretch();
    hpdf->addWidget(cbSettings_SaveAsPDF_and_Print);
    vp->addWidget(lyRow_SaveAsPDFAndPrint);
    vp->addWidget(FPBS_D::Pulsanti(pp, btnSelectDestination_Cancel, u"Annulla"_s, btnSelectDestination_OK, u"Seleziona"_s));
    FPagine->addWidget(pp);
    FPageWidgets[TPageId::pid_SelectPrinter] = pp;
    // Delays the search while the operator types: each edit restarts the 700 ms wait, so the list
    // is refilled once after a pause and not for every letter. The Enter key stops the wait and
    // searches at once.
    Timer_PrinterList_Search = new QTimer(this);
    Timer_PrinterList_Search->setSingleShot(true);
    Timer_PrinterList_Search->setInterval(700);
    connect(Timer_PrinterList_Search, &QTimer::timeout, this, [this] {
        Timer_PrinterList_Search->stop();
        RiempiStampanti(edtPrintersSearch->text());
    });
    connect(edtPrintersSearch, &QLineEdit::textEdited, this, [this] { Timer_PrinterList_Search->start(); });
    connect(edtPrintersSearch, &QLineEdit::returnPressed, this, [this] {
        Timer_PrinterList_Search->stop();
        RiempiStampanti(edtPrintersSearch->text());
    });
    connect(lvPrinters, &QListWidget::currentRowChanged, this, [this] { AggiornaInfoStampante(); });
    // A click on the row that is already current sends no currentRowChanged, so it is handled here
    // too. By the time of the click the row is also selected, which StampanteSelezionata requires.
    connect(lvPrinters, &QListWidget::itemClicked, this, [this] { AggiornaInfoStampante(); });
    // This signal is also sent when the code sets the box. The Si/No text must follow in both
    // cases, while the change is reported only when FMain_ModelToView_Executing is off, meaning
    // that the user did it.
    connect(cbSettings_SaveAsPDF_and_Print, &QCheckBox::toggled, this, [this](bool a_on) {
        cbSettings_SaveAsPDF_and_Print->setText(a_on ? u"Si"_s : u"No"_s);
        if (!FMain_ModelToView_Executing) Cambiato();
    });
    connect(btnSelectDestination_OK, &QPushButton::clicked, this, [this] { btnSelectDestination_OKClick(); });
    // Nothing has to be undone: the chosen row is written to the edit copy only by the confirming
    // button, and MostraPagina empties the list on the way out.
    connect(btnSelectDestination_Cancel, &QPushButton::clicked, this, [this] { Rimanda([this] { MostraPagina(TPageId::pid_Main); }); });

    // Margins page.
    auto* pmg = new QWidget(FPagine);
    auto* vmg = new QVBoxLayout(pmg);
    vmg->addWidget(FPBS_D::Titolo(pmg, u"Margini"_s));
    auto* g = new QGridLayout();
    g->addWidget(new QLabel(u"Margini"_s, pmg), 0, 0);
    cbOptions_PageMargins = new QComboBox(pmg);
    g->addWidget(cbOptions_PageMargins, 0, 1, 1, 2);
    edtMarginTop = FPBS_D::Margine(pmg, g, 1, u"Margine superiore"_s);
    edtMarginBottom = FPBS_D::Margine(pmg, g, 2, u"Margine inferiore"_s);
    edtMarginLeft = FPBS_D::Margine(pmg, g, 3, u"Margine sinistro"_s);
    edtMarginRight = FPBS_D::Margine(pmg, g, 4, u"Margine destro"_s);
    g->addWidget(new QLabel(u"Allineamento  per 2 o più pagine"_s, pmg), 5, 0);
    cbImageTopLeftAlignTwoOrMorepages = new QComboBox(pmg);
    g->addWidget(cbImageTopLeftAlignTwoOrMorepages, 5, 1, 1, 2);
    vmg->addLayout(g);
    vmg->addWidget(FPBS_D::Pulsanti(pmg, btnMarginsCancel, u"Annulla"_s, btnMarginsSave, u"Salva"_s));
    FPagine->addWidget(pmg);
    FPageWidgets[TPageId::pid_Margins] = pmg;
    // Leaving the personalized mode empties the four edits before they are locked, so a later
    // return to that mode starts from blank fields and not from numbers typed earlier.
    connect(cbOptions_PageMargins, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (cbOptions_PageMargins->currentData().toInt() != int(TPrintMarginsMode::pmm_Personalized))
            for (QLineEdit* e : {edtMarginTop, edtMarginBottom, edtMarginLeft, edtMarginRight}) e->clear();
        AbilitaCampiMargini();
    });
    connect(btnMarginsSave, &QPushButton::clicked, this, [this] { btnMarginsSaveClick(); });
    // ResetMargini touches the controls and not the edit copy, so the margins confirmed before are
    // still there and CaricaMargini reads them again at the next visit.
    connect(btnMarginsCancel, &QPushButton::clicked, this, [this] {
        setFocus();
        ResetMargini();
        Rimanda([this] { MostraPagina(TPageId::pid_Main); });
    });

    // Options page.
    auto* po = new QWidget(FPagine);
    auto* vo = new QVBoxLayout(po);
    vo->addWidget(FPBS_D::Titolo(po, u"Opzioni"_s));
    // Creates one option: name, slider, a button that restores the default, and the text of the
    // current value. The slider and text members are set through the references. The default
    // button only moves the slider; the edit copy changes when the page is saved. The connected
    // handler is the one passed in, so it must not capture locals of the constructor by reference.
    auto opzione = [&](const QString& a_nome, QSlider*& a_slider, QLabel*& a_testo, int a_min, int a_max, auto a_default) {
        vo->addWidget(new QLabel(a_nome, po));
        auto* h = new QHBoxLayout();
        a_slider = new QSlider(Qt::Horizontal, po);
        a_slider->setRange(a_min, a_max);
        a_slider->setCursor(Qt::PointingHandCursor);
        a_testo = new QLabel(u"Non stampato"_s, po);
        a_testo->setMinimumWidth(200);
        auto* def = new QPushButton(u"↺"_s, po);
        def->setToolTip(u"Imposta il valore predefinito"_s);
        def->setCursor(Qt::PointingHandCursor);
        def->setFixedWidth(36);
        h->addWidget(a_slider, 1);
        h->addWidget(def);
        vo->addLayout(h);
        vo->addWidget(a_testo);
        connect(def, &QPushButton::clicked, this, a_default);
    };
    // The default of 0.2 becomes slider position 2000 out of 10000.
    opzione(u"Sfondo a colori"_s, tbBackgroundOpacity, txtSettings_BackgroundOpacity_Value, 0, FPBS_D::kOpacitaScala,
            [this] { SetSliderOpacity(0.2); });
    // The default factor of 1.5 is turned into a position by the same helper that loads a stored
    // factor, so the two cannot disagree about the scale.
    opzione(u"Dimensioni carattere"_s, tbFontSizePerc, txtFontSizePerc_Value, 0, 1000,
            [this] { SetSliderFontSize(int(FPBS_D::H::FontFactor_ToSlider(Currency::FromDouble(1.5)))); });
    opzione(u"Aumenta risoluzione"_s, tbBitmapSize, txtBitmapSize_Value, 400, 800,
            [this] { SetSliderBitmapSize(int(FPBS_D::H::BitmapSize_ToSlider(5))); });
    rOptions_RestartNeeded = new QLabel(u"Per applicare queste impostazioni, riavviare la procedura di stampa."_s, po);
    rOptions_RestartNeeded->setWordWrap(true);
    rOptions_RestartNeeded->setStyleSheet(u"background:#FFF5CC;padding:6px;"_s);
    vo->addWidget(rOptions_RestartNeeded);
    vo->addWidget(FPBS_D::Pulsanti(po, btnOptionCancel, u"Annulla"_s, btnOptionOK, u"Salva"_s));
    FPagine->addWidget(po);
    FPageWidgets[TPageId::pid_AdvancedOptions] = po;
    // The text is made from the position with the same conversion btnOptionOKClick uses, so what
    // is read here is what gets saved. Position 2500 passes 0.25 to the helper.
    connect(tbBackgroundOpacity, &QSlider::valueChanged, this, [this](int a_v) {
        txtSettings_BackgroundOpacity_Value->setText(
            FPBS_D::H::Opacity_Text(FPBS_D::H::Opacity_FromSlider(double(a_v) / FPBS_D::kOpacitaScala)));
    });
    connect(tbFontSizePerc, &QSlider::valueChanged, this,
            [this](int a_v) { txtFontSizePerc_Value->setText(FPBS_D::H::FontFactor_Text(FPBS_D::H::FontFactor_FromSlider(a_v))); });
    connect(tbBitmapSize, &QSlider::valueChanged, this,
            [this](int a_v) { txtBitmapSize_Value->setText(FPBS_D::H::BitmapSize_Text(FPBS_D::H::BitmapSize_FromSlider(a_v))); });
    connect(btnOptionOK, &QPushButton::clicked, this, [this] { btnOptionOKClick(); });
    connect(btnOptionCancel, &QPushButton::clicked, this, [this] {
        setFocus();
        ResetOpzioni();
        Rimanda([this] { MostraPagina(TPageId::pid_Main); });
    });

    connect(rMain_Row_DestinationPrinter, &QPushButton::clicked, this, [this] { Rimanda([this] { MostraPagina(TPageId::pid_SelectPrinter); }); });
    connect(rMain_Row_Margins, &QPushButton::clicked, this, [this] { Rimanda([this] { MostraPagina(TPageId::pid_Margins); }); });
    connect(rMain_Row_AdvancedOptions, &QPushButton::clicked, this,
            [this] { Rimanda([this] { MostraPagina(TPageId::pid_AdvancedOptions); }); });
    // The first click sets FChiusuraInCorso and the following ones are ignored until Prepare
    // clears it. The callback is tested when the delayed step runs, not at the click, because the
    // controller may have removed it in the meantime.
    for (QPushButton* b : {btnSettings_Cancel, btnBottom_Cancel})
        connect(b, &QPushButton::clicked, this, [this] {
            if (FChiusuraInCorso) return;
            FChiusuraInCorso = true;
            Rimanda([this] {
                if (FOnCloseProc) FOnCloseProc(false);
            });
        });
    // Shares the flag with the cancelling buttons: without it a double click would call the close
    // callback twice and print twice, and a quick cancel after a confirmation would send both
    // answers.
    for (QPushButton* b : {btnSettings_Print, btnBottom_Save})
        connect(b, &QPushButton::clicked, this, [this] {
            if (FChiusuraInCorso) return;
            FChiusuraInCorso = true;
            Rimanda([this] {
                if (FOnCloseProc) FOnCloseProc(true);
            });
        });
    // Left hidden so that the blank controls are not seen before MostraPagina loads and shows a
    // page.
    FPagine->hide();
}

TFrame_PrintBitmap_Settings::~TFrame_PrintBitmap_Settings() = default;

// Darkens the form behind the card: alpha 0x55 is 85 out of 255, so the black veil covers about a
// third and what lies beneath stays visible.
void TFrame_PrintBitmap_Settings::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(0x55000000));
}

// Offers to copy the printer description when the mouse button is released over it. That release
// is consumed whatever the answer is; every other event goes on to the base class.
bool TFrame_PrintBitmap_Settings::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == txtPrintersList_SelectedPrinter && a_event->type() == QEvent::MouseButtonRelease) {
        if (TDialogService::Get()->ChiediSiNo(u"Copiare le informazioni visualizzate negli appunti ?"_s))
            QApplication::clipboard()->setText(txtPrintersList_SelectedPrinter->text());
        return true;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// Runs a step after the current event handler has returned. Page changes and closing go through
// here because they hide the very button that was pressed.
void TFrame_PrintBitmap_Settings::Rimanda(std::function<void()> a_passo) {
    // A short wait, so the pressed control finishes its own event first.
    TTimerOneShot::Start(70, this, std::move(a_passo));
}

// Tells the listener, if there is one, that a setting changed. The controller's listener collects
// the settings at once through SaveSettingsTo, so the controls and the edit copy must already hold
// the new values when this is called.
void TFrame_PrintBitmap_Settings::Cambiato() {
    if (FOnChangedProc) FOnChangedProc();
}

// Starts an editing session. The settings are cloned, so the caller keeps its object, may free it
// afterwards, and sees no change when the operator cancels; a null pointer gives the defaults. It
// may be called again on the same frame and then replaces the previous copy.
void TFrame_PrintBitmap_Settings::Prepare(const TPrintBitmap_Settings* a_settings, bool a_isOpenedInSettings) {
    // The frame is reused after closing, so the flag left by the last session has to be cleared,
    // otherwise the closing buttons would stay dead.
    FChiusuraInCorso = false;
    if (a_settings) {
        FCfgItem_EditCopy = a_settings->DeepClone();
    } else {
        FCfgItem_EditCopy = std::make_unique<TPrintBitmap_Settings>();
        FCfgItem_EditCopy->SetDefaults();
    }
    FIsOpenedInSettings = a_isOpenedInSettings;
    // Opened from the settings, the frame uses the lower bar with Salva; opened for a print, it
    // uses the upper one with the sheet total and Stampa. The restart notice belongs to the print
    // case.
    if (a_isOpenedInSettings) {
        txtTitle->setText(u"Opzioni stampa schermo"_s);
        lyToolbarTop->hide();
        lyToolbarBottom->show();
        btnSettings_Print->setText(u"Salva"_s);
        rOptions_RestartNeeded->hide();
    } else {
        txtTitle->setText(u"Stampa la spiaggia come immagine"_s);
        lyToolbarBottom->hide();
        lyToolbarTop->show();
        btnSettings_Print->setText(u"Stampa"_s);
        rOptions_RestartNeeded->show();
    }
    lyRow_SaveAsPDFAndPrint->hide();
    // Emptied first because Prepare runs at each showing and the rows would pile up. The rows must
    // exist before MostraPagina, since RiempiPrincipale looks the stored orientation up among
    // them.
    cbSettings_Orientation->clear();
    cbSettings_Orientation->addItem(u"Automatico"_s, int(TSettings_Orientation::so_Auto));
    cbSettings_Orientation->addItem(u"Verticale"_s, int(TSettings_Orientation::so_Portrait));
    cbSettings_Orientation->addItem(u"Orizzontale"_s, int(TSettings_Orientation::so_Landscape));
    MostraPagina(TPageId::pid_Main);
}

// Copies the edit copy into the main page. It runs each time that page is shown, so it also picks
// up what the other pages have just saved.
void TFrame_PrintBitmap_Settings::RiempiPrincipale() {
    const TPrintBitmap_Settings& c = *FCfgItem_EditCopy;
    QString nome = c.DeviceName;
    // With no stored printer the active one is shown, after asking for the default. This name is
    // for display only: DeviceName in the edit copy stays empty until a printer is confirmed on
    // its page. If no name is found, the row invites the operator to choose.
    if (nome.isEmpty()) {
        auto pr = TPrinter::Create();
        QString err;
        if (pr) {
            pr->Refresh();
            (void)TPrinterHelper::SelectDefaultPrinter(pr.get(), err);
            nome = TPrinterHelper::GetActivePrinter_DeviceName(pr.get());
        }
    }
    txtSettings_DeviceName->setText(nome.isEmpty() ? u"Toccare qui per selezionare una stampante.."_s : nome);
    txtMain_Row_Margins->setText(u"Margini: "_s + TPrintMarginsModeHelper::ToDisplayText(c.MarginsMode));
    // The single-page button is the fallback for every result the switch does not name.
    QPushButton* premuto = sbtnPrintSettings_Pages_One;
    switch (FPBS_D::H::ButtonFromPages(c.PagesH, c.PagesV)) {
        case TPrintBitmap_PagesButton::pb_TwoH: premuto = sbtnPrintSettings_Pages_TwoH; break;
        case TPrintBitmap_PagesButton::pb_TwoV: premuto = sbtnPrintSettings_Pages_TwoV; break;
        case TPrintBitmap_PagesButton::pb_Four: premuto = sbtnPrintSettings_Pages_Four; break;
        default: break;
    }
    premuto->setChecked(true);
    // The automatic flag wins over the stored orientation: with OrientationAuto set, a stored
    // landscape is still shown as Automatico.
    const TSettings_Orientation o = c.OrientationAuto ? TSettings_Orientation::so_Auto
                                    : c.Orientation == TPrinterOrientation::poLandscape ? TSettings_Orientation::so_Landscape
                                                                                         : TSettings_Orientation::so_Portrait;
    cbSettings_Orientation->setCurrentIndex(cbSettings_Orientation->findData(int(o)));
    // Must follow setChecked(), because the total is worked out from the pressed button.
    AggiornaTotale();
}

// Returns pb_None when no button is pressed, as before the first loading of the main page.
TPrintBitmap_PagesButton TFrame_PrintBitmap_Settings::BottonePremuto() const {
    if (sbtnPrintSettings_Pages_One->isChecked()) return TPrintBitmap_PagesButton::pb_One;
    if (sbtnPrintSettings_Pages_TwoH->isChecked()) return TPrintBitmap_PagesButton::pb_TwoH;
    if (sbtnPrintSettings_Pages_TwoV->isChecked()) return TPrintBitmap_PagesButton::pb_TwoV;
    if (sbtnPrintSettings_Pages_Four->isChecked()) return TPrintBitmap_PagesButton::pb_Four;
    return TPrintBitmap_PagesButton::pb_None;
}

// Reads the pressed button and not the edit copy, so the total follows a click immediately, before
// anything is stored.
void TFrame_PrintBitmap_Settings::AggiornaTotale() {
    int32_t h = 1, v = 1;
    FPBS_D::H::PagesFromButton(BottonePremuto(), h, v);
    txtSettings_TotalPages->setText(FPBS_D::H::TotalPagesText(h, v));
}

// Collects the current choice from two places: the number of pages and the orientation from the
// main page's controls, the rest from the edit copy. Values still being typed or dragged on a
// sub-page are therefore left out until that page is confirmed. With a null target, or before
// Prepare, nothing is written.
void TFrame_PrintBitmap_Settings::SaveSettingsTo(TPrintBitmap_Settings* a_target) const {
    if (!a_target || !FCfgItem_EditCopy) return;
    const TPrintBitmap_Settings& c = *FCfgItem_EditCopy;
    a_target->DeviceName = c.DeviceName;
    a_target->SaveAsPDFFile_And_PrintToDeviceName = c.SaveAsPDFFile_And_PrintToDeviceName;
    FPBS_D::H::PagesFromButton(BottonePremuto(), a_target->PagesH, a_target->PagesV);
    // A combo box with no row selected counts as automatic.
    const int o = cbSettings_Orientation->currentIndex() < 0 ? int(TSettings_Orientation::so_Auto)
                                                            : cbSettings_Orientation->currentData().toInt();
    // One choice becomes two fields. Automatico gives OrientationAuto true with portrait as a
    // filler, Orizzontale gives false with landscape. A reader has to test the flag first, as
    // RiempiPrincipale does.
    a_target->OrientationAuto = o == int(TSettings_Orientation::so_Auto);
    a_target->Orientation = o == int(TSettings_Orientation::so_Landscape) ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    a_target->MarginsMode = c.MarginsMode;
    a_target->MarginTop = c.MarginTop;
    a_target->MarginBottom = c.MarginBottom;
    a_target->MarginLeft = c.MarginLeft;
    a_target->MarginRight = c.MarginRight;
    a_target->TopLeftPosition = c.TopLeftPosition;
    a_target->BackgroundOpacity = c.BackgroundOpacity;
    a_target->MultiplyToFontSize = c.MultiplyToFontSize;
    a_target->MaxBitmapSize = c.MaxBitmapSize;
}

// The single way to change page: it leaves the old one, shows the new one and loads it from the
// edit copy. An unregistered page throws before anything has changed; pid_None is accepted and
// hides the stack.
void TFrame_PrintBitmap_Settings::MostraPagina(TPageId a_page) {
    if (a_page != TPageId::pid_None && !FPageWidgets.contains(a_page)) throw Exception(u"Error Message"_s);
    // FPageId still names the page being left. The printer list and its dictionary are emptied
    // together, so no row is left pointing to a missing entry.
    if (FPageId == TPageId::pid_SelectPrinter) {
        lvPrinters->clear();
        FDict_ViewModelID_DeviceName.clear();
    }
    FPageId = a_page;
    if (a_page == TPageId::pid_None) {
        FPagine->hide();
        return;
    }
    FPagine->setCurrentWidget(FPageWidgets[a_page]);
    FPagine->show();
    FCard->raise();
    switch (a_page) {
        case TPageId::pid_Main: RiempiPrincipale(); break;
        case TPageId::pid_SelectPrinter:
            Timer_PrinterList_Search->stop();
            edtPrintersSearch->clear();
            // Comes before the box is set: with no row selected, AggiornaInfoStampante unticks the
            // box, and that would wipe the stored value if it were loaded first.
            RiempiStampanti(QString());
            // The flag keeps the toggled handler from reporting the loading as a change by the
            // user.
            FMain_ModelToView_Executing = true;
            cbSettings_SaveAsPDF_and_Print->setChecked(FCfgItem_EditCopy->SaveAsPDFFile_And_PrintToDeviceName);
            FMain_ModelToView_Executing = false;
            break;
        case TPageId::pid_Margins: CaricaMargini(); break;
        case TPageId::pid_AdvancedOptions: CaricaOpzioni(); break;
        default: break;
    }
}

// Rebuilds the list with the printers that pass the filter. Rows are numbered from 1 and the
// number, kept in the row's user data, leads to the name in the dictionary: three matches give 1,
// 2 and 3. Without a printer layer the list is simply empty.
void TFrame_PrintBitmap_Settings::RiempiStampanti(const QString& a_filtro) {
    lvPrinters->clear();
    FDict_ViewModelID_DeviceName.clear();
    const auto layer = TPrinterLayer::Get();
    QStringList nomi;
    if (layer)
        for (const TPrinterLayer_Printer& p : layer->Printers()) nomi << p.Name;
    int numero = 0;
    for (const QString& n : FPBS_D::H::FiltraStampanti(nomi, a_filtro)) {
        ++numero;
        FDict_ViewModelID_DeviceName.insert(numero, n);
        auto* it = new QListWidgetItem(n, lvPrinters);
        it->setData(Qt::UserRole, numero);
    }
    // Called explicitly because the refill may remove the chosen row, and the description and the
    // confirming button must then follow.
    AggiornaInfoStampante();
}

QStringList TFrame_PrintBitmap_Settings::StampantiElencate() const {
    QStringList r;
    for (int i = 0; i < lvPrinters->count(); ++i) r << lvPrinters->item(i)->text();
    return r;
}

// Selects the first row whose text is exactly the given name, upper and lower case included.
// Moving to another row fires currentRowChanged, which refreshes the description. A name that is
// not listed leaves the selection as it was.
void TFrame_PrintBitmap_Settings::SelezionaStampante(const QString& a_nome) {
    for (int i = 0; i < lvPrinters->count(); ++i)
        if (lvPrinters->item(i)->text() == a_nome) {
            lvPrinters->setCurrentRow(i);
            return;
        }
}

// The current row may be unselected, so both conditions are checked. An empty text means no
// choice; a number missing from the dictionary gives the same result, since value() then returns
// an empty string.
QString TFrame_PrintBitmap_Settings::StampanteSelezionata() const {
    const QListWidgetItem* it = lvPrinters->currentItem();
    if (!it || !it->isSelected()) return QString();
    return FDict_ViewModelID_DeviceName.value(it->data(Qt::UserRole).toInt());
}

// Brings the lower half of the printer page in line with the selected row: description, confirming
// button and PDF box. The printers are read again at each call, so a device that has disappeared
// since the list was filled is not found and cannot be confirmed.
void TFrame_PrintBitmap_Settings::AggiornaInfoStampante() {
    const QString nome = StampanteSelezionata();
    auto pr = TPrinter::Create();
    if (pr) pr->Refresh();
    const TPrinterDevice* dev = nome.isEmpty() || !pr ? nullptr : TPrinterHelper::Printers_Find_byDeviceName(pr.get(), nome);
    if (dev && dev->PdfFile) {
        txtPrintersList_SelectedPrinter->setText(dev->Device + u"\nIl nome del file PDF viene chiesto a ogni stampa."_s);
    } else if (dev) {
        QString t = dev->Device + u"\n"_s + Format(u"Qualità di stampa corrente: %d x %d DPI."_s, {300, 300});
        if (dev->DPIList.isEmpty()) t += u" *(da lettura diretta del driver)"_s;
        t += u"\nPer modificare la qualità di stampa, utilizzare direttamente le proprietà della stampante."_s;
        txtPrintersList_SelectedPrinter->setText(t);
    } else {
        txtPrintersList_SelectedPrinter->setText(u"Selezionare una destinazione di stampa"_s);
    }
    // The card is sized by its pages: the text gets the lines it wraps to.
    const int larghezza = txtPrintersList_SelectedPrinter->width() > 0 ? txtPrintersList_SelectedPrinter->width() : 420;
    txtPrintersList_SelectedPrinter->setMinimumHeight(txtPrintersList_SelectedPrinter->heightForWidth(larghezza));
    btnSelectDestination_OK->setEnabled(dev != nullptr);
    // Saving a PDF as well makes no sense for a PDF printer, and no choice is treated the same
    // way: the box is unticked and disabled. The flag around setChecked() keeps this from being
    // reported as a change.
    const bool pdf = nome.isEmpty() || FPBS_D::H::IsPdfPrinter(nome);
    if (pdf) {
        FMain_ModelToView_Executing = true;
        cbSettings_SaveAsPDF_and_Print->setChecked(false);
        FMain_ModelToView_Executing = false;
    }
    txtSaveAsPDF->setEnabled(!pdf);
    cbSettings_SaveAsPDF_and_Print->setEnabled(!pdf);
}

// Writes the chosen printer to the edit copy, reports the change and goes back. Without a
// selection it does nothing and the page stays open.
void TFrame_PrintBitmap_Settings::btnSelectDestination_OKClick() {
    const QString nome = StampanteSelezionata();
    if (nome.isEmpty()) return;
    FCfgItem_EditCopy->DeviceName = nome;
    // For a PDF printer the flag is stored as false whatever the box says.
    FCfgItem_EditCopy->SaveAsPDFFile_And_PrintToDeviceName =
        FPBS_D::H::IsPdfPrinter(nome) ? false : cbSettings_SaveAsPDF_and_Print->isChecked();
    Cambiato();
    // Updates the row at once, ahead of the delayed return that reloads the main page.
    txtSettings_DeviceName->setText(nome);
    Rimanda([this] { MostraPagina(TPageId::pid_Main); });
}

// Loads the margins page from the edit copy. The combo boxes are refilled at each visit, hence the
// clear() calls, and the controls that ResetMargini disabled are enabled again.
void TFrame_PrintBitmap_Settings::CaricaMargini() {
    cbOptions_PageMargins->clear();
    for (auto m : {TPrintMarginsMode::pmm_None, TPrintMarginsMode::pmm_Min, TPrintMarginsMode::pmm_Personalized})
        cbOptions_PageMargins->addItem(TPrintMarginsModeHelper::ToDisplayText(m), int(m));
    cbImageTopLeftAlignTwoOrMorepages->clear();
    for (auto a : {TPrintBitmap_Option_TopLeftPosition::pbotlp_CenterInAvailableSpace, TPrintBitmap_Option_TopLeftPosition::pbotlp_Zero,
                   TPrintBitmap_Option_TopLeftPosition::pbotlp_EvitaSpaziBianchiTraPagineContigue})
        cbImageTopLeftAlignTwoOrMorepages->addItem(TPrintBitmap_Option_TopLeftPositionHelper::ToDisplayText(a), int(a));
    for (QWidget* w : {static_cast<QWidget*>(cbOptions_PageMargins), static_cast<QWidget*>(cbImageTopLeftAlignTwoOrMorepages),
                       static_cast<QWidget*>(btnMarginsSave)})
        w->setEnabled(true);
    const TPrintBitmap_Settings& c = *FCfgItem_EditCopy;
    const auto modo = c.MarginsMode == TPrintMarginsMode::pmm_NotSpecified ? TPrintMarginsMode::pmm_None : c.MarginsMode;
    cbOptions_PageMargins->setCurrentIndex(cbOptions_PageMargins->findData(int(modo)));
    // The four edits are not filled for the minimum mode. For pmm_None they are filled but locked
    // by the call at the end.
    if (modo != TPrintMarginsMode::pmm_Min) {
        edtMarginTop->setText(FPBS_D::H::MargineToText(c.MarginTop));
        edtMarginBottom->setText(FPBS_D::H::MargineToText(c.MarginBottom));
        edtMarginLeft->setText(FPBS_D::H::MargineToText(c.MarginLeft));
        edtMarginRight->setText(FPBS_D::H::MargineToText(c.MarginRight));
    }
    const auto all = c.TopLeftPosition == TPrintBitmap_Option_TopLeftPosition::pbotlp_NotSpecified
                         ? TPrintBitmap_Option_TopLeftPosition::pbotlp_CenterInAvailableSpace
                         : c.TopLeftPosition;
    cbImageTopLeftAlignTwoOrMorepages->setCurrentIndex(cbImageTopLeftAlignTwoOrMorepages->findData(int(all)));
    // Must come last, because it reads the mode that has just been selected.
    AbilitaCampiMargini();
}

// The four edits can be typed in only in the personalized mode. It has to be called after each
// change of the mode's row, since setCurrentIndex() does not trigger the activated handler.
void TFrame_PrintBitmap_Settings::AbilitaCampiMargini() {
    const bool pers = cbOptions_PageMargins->currentData().toInt() == int(TPrintMarginsMode::pmm_Personalized);
    for (QLineEdit* e : {edtMarginTop, edtMarginBottom, edtMarginLeft, edtMarginRight}) e->setEnabled(pers);
}

// Puts the margins page at rest when it is left: neutral values and everything that could be
// edited or saved disabled during the short wait before the page changes. CaricaMargini enables it
// again.
void TFrame_PrintBitmap_Settings::ResetMargini() {
    cbOptions_PageMargins->setCurrentIndex(cbOptions_PageMargins->findData(int(TPrintMarginsMode::pmm_None)));
    for (QLineEdit* e : {edtMarginTop, edtMarginBottom, edtMarginLeft, edtMarginRight}) e->clear();
    cbImageTopLeftAlignTwoOrMorepages->setCurrentIndex(
        cbImageTopLeftAlignTwoOrMorepages->findData(int(TPrintBitmap_Option_TopLeftPosition::pbotlp_CenterInAvailableSpace)));
    for (QWidget* w : {static_cast<QWidget*>(cbOptions_PageMargins), static_cast<QWidget*>(cbImageTopLeftAlignTwoOrMorepages),
                       static_cast<QWidget*>(btnMarginsSave), static_cast<QWidget*>(edtMarginTop), static_cast<QWidget*>(edtMarginBottom),
                       static_cast<QWidget*>(edtMarginLeft), static_cast<QWidget*>(edtMarginRight)})
        w->setEnabled(false);
}

// Checks the margins page and moves it into the edit copy. The focus goes to the frame first, so
// no edit still holds it when the fields are disabled.
void TFrame_PrintBitmap_Settings::btnMarginsSaveClick() {
    setFocus();
    const auto modo = cbOptions_PageMargins->currentIndex() < 0 ? TPrintMarginsMode::pmm_None
                                                                : TPrintMarginsMode(cbOptions_PageMargins->currentData().toInt());
    // Stays at zero unless the mode is personalized, so saving another mode also replaces earlier
    // personalized margins with zeros. The order is top, bottom, left, right, both in the table
    // below and in the assignments.
    Currency v[4] = {Currency(0), Currency(0), Currency(0), Currency(0)};
    if (modo == TPrintMarginsMode::pmm_Personalized) {
        const std::pair<QLineEdit*, QString> campi[] = {{edtMarginTop, u"Margine Superiore"_s},
                                                        {edtMarginBottom, u"Margine Inferiore"_s},
                                                        {edtMarginLeft, u"Margine Sinistro"_s},
                                                        {edtMarginRight, u"Margine Destro"_s}};
        // The four texts are read into v before the edit copy is touched. If top and bottom are
        // good but left is not, the message appears, the page stays open and none of the four is
        // stored.
        for (int i = 0; i < 4; ++i) {
            QString errore;
            if (!FPBS_D::H::LeggiMargine(campi[i].first->text(), campi[i].second, v[i], errore)) {
                TDialogService::Get()->MostraMessaggio(errore);
                return;
            }
        }
    }
    TPrintBitmap_Settings& c = *FCfgItem_EditCopy;
    c.MarginsMode = modo;
    c.MarginTop = v[0];
    c.MarginBottom = v[1];
    c.MarginLeft = v[2];
    c.MarginRight = v[3];
    // Read before ResetMargini, which sets this combo box back to centring.
    c.TopLeftPosition = cbImageTopLeftAlignTwoOrMorepages->currentIndex() < 0
                            ? TPrintBitmap_Option_TopLeftPosition::pbotlp_CenterInAvailableSpace
                            : TPrintBitmap_Option_TopLeftPosition(cbImageTopLeftAlignTwoOrMorepages->currentData().toInt());
    Cambiato();
    ResetMargini();
    txtMain_Row_Margins->setText(u"Margini: "_s + TPrintMarginsModeHelper::ToDisplayText(c.MarginsMode));
    Rimanda([this] { MostraPagina(TPageId::pid_Main); });
}

// Loads the three sliders from the edit copy and enables what ResetOpzioni had disabled. A slider
// moves in whole steps, so it may show a rounded position; the stored value is not altered until
// the page is saved.
void TFrame_PrintBitmap_Settings::CaricaOpzioni() {
    for (QWidget* w : {static_cast<QWidget*>(tbBackgroundOpacity), static_cast<QWidget*>(tbFontSizePerc),
                       static_cast<QWidget*>(tbBitmapSize), static_cast<QWidget*>(btnOptionOK)})
        w->setEnabled(true);
    const TPrintBitmap_Settings& c = *FCfgItem_EditCopy;
    SetSliderOpacity(FPBS_D::H::Opacity_ToSlider(c.BackgroundOpacity));
    SetSliderFontSize(int(std::lround(FPBS_D::H::FontFactor_ToSlider(c.MultiplyToFontSize))));
    SetSliderBitmapSize(int(FPBS_D::H::BitmapSize_ToSlider(c.MaxBitmapSize)));
    // The texts follow the values even when a slider did not move.
    txtSettings_BackgroundOpacity_Value->setText(FPBS_D::H::Opacity_Text(c.BackgroundOpacity));
}

// Takes a position from 0 to 1 and rounds it to a slider step, since plain truncation could lose a
// step when the product falls just below a whole number. The text is built from the value read
// back, so it matches a clamped slider: 1.2 asks for 12000, the slider stops at 10000 and the text
// is made for 1.0.
void TFrame_PrintBitmap_Settings::SetSliderOpacity(double a_position) {
    tbBackgroundOpacity->setValue(int(std::lround(a_position * FPBS_D::kOpacitaScala)));
    txtSettings_BackgroundOpacity_Value->setText(
        FPBS_D::H::Opacity_Text(FPBS_D::H::Opacity_FromSlider(double(tbBackgroundOpacity->value()) / FPBS_D::kOpacitaScala)));
}

// The text is written here as well because valueChanged is silent when the position stays the
// same. It uses the value read back, so a request for 1200 is shown as 1000, the end of the range.
void TFrame_PrintBitmap_Settings::SetSliderFontSize(int a_position) {
    tbFontSizePerc->setValue(a_position);
    txtFontSizePerc_Value->setText(FPBS_D::H::FontFactor_Text(FPBS_D::H::FontFactor_FromSlider(tbFontSizePerc->value())));
}

// Works like the font size setter, within 400 to 800: a request for 300 ends at 400, in both
// slider and text.
void TFrame_PrintBitmap_Settings::SetSliderBitmapSize(int a_position) {
    tbBitmapSize->setValue(a_position);
    txtBitmapSize_Value->setText(FPBS_D::H::BitmapSize_Text(FPBS_D::H::BitmapSize_FromSlider(tbBitmapSize->value())));
}

// Puts the options page at rest and disables it during the wait before the page changes. It moves
// the sliders, so their values must have been read before; the edit copy is not touched, and that
// is why cancelling can use it too.
void TFrame_PrintBitmap_Settings::ResetOpzioni() {
    SetSliderOpacity(0);
    SetSliderFontSize(500);
    SetSliderBitmapSize(400);
    for (QWidget* w : {static_cast<QWidget*>(tbBackgroundOpacity), static_cast<QWidget*>(tbFontSizePerc),
                       static_cast<QWidget*>(tbBitmapSize), static_cast<QWidget*>(btnOptionOK)})
        w->setEnabled(false);
}

// Converts the three positions into the edit copy, reports the change and only then resets the
// sliders. With the reset first, the resting positions would be saved instead of the operator's.
void TFrame_PrintBitmap_Settings::btnOptionOKClick() {
    setFocus();
    TPrintBitmap_Settings& c = *FCfgItem_EditCopy;
    c.BackgroundOpacity = FPBS_D::H::Opacity_FromSlider(double(tbBackgroundOpacity->value()) / FPBS_D::kOpacitaScala);
    c.MultiplyToFontSize = FPBS_D::H::FontFactor_FromSlider(tbFontSizePerc->value());
    c.MaxBitmapSize = FPBS_D::H::BitmapSize_FromSlider(tbBitmapSize->value());
    Cambiato();
    ResetOpzioni();
    Rimanda([this] { MostraPagina(TPageId::pid_Main); });
}

// ---- the controller

TPrintBitmap_ViewSettingsController& TPrintBitmap_ViewSettingsController::Instance() {
    // Created at the first call and shared by all callers, so there is one current view, parent
    // form and file path at a time. A new Show replaces the path and the mode of the previous one.
    static TPrintBitmap_ViewSettingsController c;
    return c;
}

// Finds the window that contains the given control and covers that whole window, not just the
// control. A null control throws before any state is changed.
void TPrintBitmap_ViewSettingsController::Show(QWidget* a_parentControl, const QString& a_filePathAndName, bool a_isOpenedInSettings) {
    if (!a_parentControl) throw Exception(u"[PrintBitmap_ViewSettingsController] Show() ParentControl == null!"_s);
    QWidget* form = a_parentControl->window();
    if (!form) throw Exception(u"[PrintBitmap_ViewSettingsController] Show() ParentForm == null!"_s);
    ShowOnForm(form, a_filePathAndName, a_isOpenedInSettings);
}

// Shows the settings over the given form. A frame already sitting on that form is reused; one on
// another form is deleted and a new one built. The form, path and mode are stored first because
// Mostra and the callbacks read them later.
void TPrintBitmap_ViewSettingsController::ShowOnForm(QWidget* a_parentForm, const QString& a_filePathAndName,
                                                     bool a_isOpenedInSettings) {
    if (!a_parentForm) throw Exception(u"[PrintBitmap_ViewSettingsController] Show() ParentForm == null!"_s);
    FParentForm = a_parentForm;
    FFilePathAndName = a_filePathAndName;
    FIsOpenedInSettings = a_isOpenedInSettings;
    if (FView_PrintBitmap_Settings && FView_PrintBitmap_Settings->parentWidget() == a_parentForm) {
        Mostra();
        return;
    }
    if (FView_PrintBitmap_Settings) {
        // Both callbacks are removed before the old frame is detached and deleted, so nothing it
        // still does can reach this controller.
        FView_PrintBitmap_Settings->FOnCloseProc = nullptr;
        FView_PrintBitmap_Settings->FOnChangedProc = nullptr;
        FView_PrintBitmap_Settings->setParent(nullptr);
        delete FView_PrintBitmap_Settings.data();
    }
    auto* v = new TFrame_PrintBitmap_Settings(a_parentForm);
    // Hidden until Mostra has given it the size of the form.
    v->hide();
    FView_PrintBitmap_Settings = v;
    v->FOnCloseProc = [this](bool a_ok) { Chiuso(a_ok); };
    // In the print case each reported change is stored at once, so a later Annulla does not take
    // it back. Opened from the settings, changes are stored only when the operator confirms.
    v->FOnChangedProc = [this] {
        if (FIsOpenedInSettings || !FView_PrintBitmap_Settings) return;
        TPrintBitmap_Settings s;
        FView_PrintBitmap_Settings->SaveSettingsTo(&s);
        (void)TPrintBeachAsBitmap_Cfg_Repository::SaveItem(s, true);
    };
    // The first showing is delayed, whereas a reused frame is shown directly.
    TTimerOneShot::Start(80, v, [this] { Mostra(); });
}

// Covers the form with the frame and starts a new editing session from the stored settings, or
// from the defaults. It does nothing if the frame or the form has gone by the time the delayed
// call arrives. The loaded object can end with this method because Prepare keeps its own clone.
void TPrintBitmap_ViewSettingsController::Mostra() {
    TFrame_PrintBitmap_Settings* v = FView_PrintBitmap_Settings.data();
    if (!v || !FParentForm) return;
    FIsVisible = true;
    v->setGeometry(FParentForm->rect());
    v->raise();
    v->show();
    const auto s = TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault();
    v->Prepare(s.get(), FIsOpenedInSettings);
}

// Ends the session. A confirmation stores the settings first, so they are kept even if the print
// fails, and then prints with the same values. A cancellation releases the beach bitmap prepared
// for printing.
void TPrintBitmap_ViewSettingsController::Chiuso(bool a_confirmed) {
    TFrame_PrintBitmap_Settings* v = FView_PrintBitmap_Settings.data();
    if (a_confirmed && v) {
        TPrintBitmap_Settings s;
        v->SaveSettingsTo(&s);
        (void)TPrintBeachAsBitmap_Cfg_Repository::SaveItem(s, true);
        QString errore;
        // A print the operator cancelled in its dialog is no failure to tell.
        if (!StampaSpiaggiaComeImmagine(FFilePathAndName, &s, errore) && !errore.isEmpty() && !TPrinterLayer::IsCancelled(errore))
            TDialogService::Get()->MostraMessaggio(errore);
    } else if (!a_confirmed) {
        TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
    }
    // The frame is kept for the next ShowOnForm on the same form. Besides being hidden it is moved
    // beyond the top left corner: at 1200 by 800 it goes to -1300, -900. Mostra sets the geometry
    // again.
    if (v) {
        v->hide();
        v->lower();
        v->move(-(v->width() + 100), -(v->height() + 100));
    }
    FIsVisible = false;
}

// Counts as a cancellation, so the prepared bitmap is released too. When the view is not visible
// it does nothing, which makes repeated calls harmless.
void TPrintBitmap_ViewSettingsController::Hide() {
    if (FIsVisible) Chiuso(false);
}
