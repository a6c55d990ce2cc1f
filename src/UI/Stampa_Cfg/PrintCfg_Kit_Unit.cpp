/*
 * Builds the widgets that the print settings screens have in common, as free functions that keep
 * no state of their own. A screen calls Schermo first, fills the returned bar and adds it to the
 * column, then calls Corpo, Pagina for each tab and FineLato to end the side panel. Widgets get a
 * Qt parent as they are made, so the returned structs hold plain pointers and own nothing. The
 * functions for the printer choice, the closing and the trial print work on references to the
 * caller's members, and their timers are tied to the screen that holds them.
 */
#include "UI/Stampa_Cfg/PrintCfg_Kit_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Printing/DimensioneCaratteri_ViewModelHelper_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Stampa_Cfg/Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit.h"
#include "UI/Stampa_Cfg/Frame_Printer_SelectPrinter_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintCfg_Kit {

// Barra is made but not added to Colonna: the caller fills RigaBarra and adds the bar itself,
// before Corpo. a_frame must not have a layout yet, since the new column installs itself as its
// layout.
TSchermo Schermo(QWidget* a_frame) {
    TSchermo s;
    // Without this attribute a QWidget subclass does not paint the background given by its style
    // sheet.
    a_frame->setAttribute(Qt::WA_StyledBackground);
    // The type selector keeps the grey to the screen itself, not to every child.
    a_frame->setStyleSheet(QString::fromLatin1(a_frame->metaObject()->className()) + u"{background:#F2F2F2;}"_s);
    s.Colonna = new QVBoxLayout(a_frame);
    s.Colonna->setContentsMargins(0, 0, 0, 0);
    s.Barra = new QWidget(a_frame);
    s.Barra->setAttribute(Qt::WA_StyledBackground);
    s.Barra->setStyleSheet(u"background:#FFFFFF;border-bottom:1px solid #DDDDDD;"_s);
    s.RigaBarra = new QHBoxLayout(s.Barra);
    return s;
}

QLabel* TitoloBarra(QWidget* a_bar, const QString& a_text) {
    auto* l = new QLabel(a_text, a_bar);
    l->setAlignment(Qt::AlignCenter);
    // The bar's style sheet has no selector, so its bottom border reaches the children too;
    // border:none keeps it off the title.
    l->setStyleSheet(u"font-size:16pt;border:none;"_s);
    return l;
}

QPushButton* BottoneSalva(QWidget* a_bar, const QString& a_toolTip) {
    auto* b = new QPushButton(u"✓ Salva"_s, a_bar);
    b->setStyleSheet(u"color:#1BB303;font-weight:bold;"_s);
    b->setToolTip(a_toolTip);
    return b;
}

// The row takes the height left in a_column (stretch 1). In it the tabs take the free width, while
// the side panel keeps a_sideWidth whatever the size of the window.
TCorpo Corpo(QWidget* a_frame, QVBoxLayout* a_column, int a_sideWidth) {
    TCorpo c;
    auto* corpo = new QHBoxLayout();
    c.Schede = new QTabWidget(a_frame);
    corpo->addWidget(c.Schede, 1);
    c.Lato = new QWidget(a_frame);
    c.Lato->setFixedWidth(a_sideWidth);
    c.ColonnaLato = new QVBoxLayout(c.Lato);
    c.ColonnaLato->addWidget(TitoloAnteprima(c.Lato));
    corpo->addWidget(c.Lato);
    a_column->addLayout(corpo, 1);
    return c;
}

// To be called last on the side panel: the stretch it ends with pushes the contents up, so a
// widget added afterwards would land at the bottom, under the gap.
QPushButton* FineLato(const TCorpo& a_corpo, const QString& a_note) {
    a_corpo.ColonnaLato->addWidget(Nota(a_corpo.Lato, a_note));
    QPushButton* prova = BottoneProvaStampa(a_corpo.Lato);
    a_corpo.ColonnaLato->addWidget(prova);
    a_corpo.ColonnaLato->addStretch();
    return prova;
}

QVBoxLayout* Pagina(QTabWidget* a_tc, const QString& a_title, int a_maxWidth, int a_minWidth, QWidget*& a_page) {
    auto* scroll = new QScrollArea(a_tc);
    // Lets the outer widget follow the viewport, which gives the two stretches something to share.
    // With a maximum of 640, a 900 wide viewport leaves about 130 on either side of the page;
    // below a_minWidth the box scrolls sideways instead.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* fuori = new QWidget(scroll);
    auto* h = new QHBoxLayout(fuori);
    a_page = new QWidget(fuori);
    a_page->setMaximumWidth(a_maxWidth);
    a_page->setMinimumWidth(a_minWidth);
    h->addStretch();
    h->addWidget(a_page, 1);
    h->addStretch();
    auto* v = new QVBoxLayout(a_page);
    // Done once fuori has its layout, as QScrollArea expects; the box then owns fuori and the page
    // inside it.
    scroll->setWidget(fuori);
    a_tc->addTab(scroll, a_title);
    return v;
}

QLabel* Intestazione(QWidget* a_p, QVBoxLayout* a_v, const QString& a_text) {
    auto* l = new QLabel(a_text, a_p);
    l->setStyleSheet(u"font-weight:bold;font-size:14px;color:#333333;margin-top:8px;"_s);
    a_v->addWidget(l);
    return l;
}

// Unlike Intestazione, the label is not put in a layout: the caller places it.
QLabel* Nota(QWidget* a_p, const QString& a_text) {
    auto* l = new QLabel(a_text, a_p);
    l->setWordWrap(true);
    l->setStyleSheet(u"color:#555555;"_s);
    return l;
}

QLabel* NotaDimensione10(QWidget* a_p) {
    return Nota(a_p,
                u"Importante: La stampa è stampa preparata per la dimensione 10 o simile. Dimensioni diverse non assicurano risultati di stampa ottimali."_s);
}

QPushButton* Passo(QWidget* a_p, const QString& a_text, bool a_autoRepeat) {
    auto* b = new QPushButton(a_text, a_p);
    b->setFixedSize(40, 32);
    b->setAutoRepeat(a_autoRepeat);
    return b;
}

// The result tells the caller whether to redraw the value. It is true also when a limit left the
// number as it was. The early return keeps the value held for an automatic size from being stepped
// into a real one.
bool PassoContenuto(const QCheckBox* a_automatic, double& a_points, int a_delta) {
    using H = TDimensioneCaratteri_ViewModelHelper;
    if (a_automatic->isChecked()) return false;
    a_points = H::Passo(a_points, a_delta, H::kContenuto_Min, H::kContenuto_Max);
    return true;
}

bool PassoTitolo(const QCheckBox* a_automatic, double& a_points, int a_delta) {
    using H = TDimensioneCaratteri_ViewModelHelper;
    if (a_automatic->isChecked()) return false;
    a_points = H::Passo(a_points, a_delta, H::kTitolo_Min, H::kTitolo_Max);
    return true;
}

QHBoxLayout* RigaPunti(QWidget* a_p, QPushButton* a_dec, QLabel* a_value, QPushButton* a_inc) {
    auto* h = new QHBoxLayout();
    h->addWidget(a_dec);
    h->addWidget(a_value);
    h->addWidget(a_inc);
    h->addWidget(new QLabel(u"punti"_s, a_p));
    h->addStretch();
    return h;
}

TSezioneStampante SezioneStampante(QWidget* a_p, QVBoxLayout* a_v) {
    TSezioneStampante s;
    Intestazione(a_p, a_v, u"Dove stampare"_s);
    s.Nome = new QLabel(a_p);
    s.Nome->setStyleSheet(u"font-size:20px;"_s);
    a_v->addWidget(s.Nome);
    auto* h = new QHBoxLayout();
    s.Seleziona = new QPushButton(u"Seleziona stampante.."_s, a_p);
    s.Deseleziona = new QPushButton(u"Deseleziona stampante"_s, a_p);
    h->addWidget(s.Seleziona);
    h->addWidget(s.Deseleziona);
    h->addStretch();
    a_v->addLayout(h);
    Intestazione(a_p, a_v, u"Prima di ogni stampa"_s);
    s.MostraOpzioni = new QCheckBox(u"Mostra opzioni di stampa"_s, a_p);
    a_v->addWidget(s.MostraOpzioni);
    return s;
}

// An empty device name stands for the default printer in the functions below as well.
QString NomeStampante(const QString& a_deviceName) {
    return a_deviceName.isEmpty() ? u"Usa la stampante Default"_s : a_deviceName;
}

// The name is cleared even when a_printer is null, and a failed selection of the default printer
// is not reported.
void DeselezionaStampante(TPrinter* a_printer, QString& a_deviceName) {
    a_deviceName.clear();
    QString err;
    if (a_printer) (void)TPrinterHelper::SelectDefaultPrinter(a_printer, err);
}

void RiattivaStampante(TPrinter* a_printer, const QString& a_deviceName) {
    if (!a_printer) return;
    a_printer->Refresh();
    QString err;
    if (!a_deviceName.isEmpty())
        (void)TPrinterHelper::SetActivePrinter_ByDeviceName(a_printer, a_deviceName, err);
    else
        (void)TPrinterHelper::SelectDefaultPrinter(a_printer, err);
}

void ApriSceltaStampante(QWidget* a_host, TFrame_Printer_SelectPrinter*& a_view, QString& a_deviceName,
                         std::function<TPrinter*()> a_printer, std::function<void(bool a_ok)> a_onClosed) {
    // a_view and a_deviceName are members of a_host, which outlives its child list and timers.
    auto apri = [a_host, &a_view, &a_deviceName] {
        // At least 20 px stay free around the list before the 480 x 520 cap. A host of 1000 x 500
        // gives a list of 480 x 460 at (260, 20).
        a_view->resize(std::min(a_host->width() - 40, 480), std::min(a_host->height() - 40, 520));
        a_view->move((a_host->width() - a_view->width()) / 2, (a_host->height() - a_view->height()) / 2);
        // Needed at each opening, because a_onClosed may have lowered the list and the host may
        // have put a cover above it.
        a_view->raise();
        a_view->show();
        // Closing empties the list, so it has to be prepared again each time it opens.
        a_view->Prepare(a_deviceName);
    };
    if (a_view) {
        apri();
        return;
    }
    a_view = new TFrame_Printer_SelectPrinter(a_host);
    a_view->hide();
    a_view->SetOnClose([&a_view, &a_deviceName, a_printer = std::move(a_printer), a_onClosed = std::move(a_onClosed)](
                           bool a_ok, const QString& a_nome) {
        if (a_ok) {
            // Stored before a_onClosed runs, so the callback already reads the new name. A
            // cancelled list leaves the old name in place.
            a_deviceName = a_nome;
            QString e;
            if (TPrinter* p = a_printer()) (void)TPrinterHelper::SetActivePrinter_ByDeviceName(p, a_nome, e);
        }
        a_view->Clear();
        a_view->hide();
        if (a_onClosed) a_onClosed(a_ok);
    });
    // apri captures a_view by reference, so it finds the pointer set above. A second call within
    // these 60 ms sees a_view set and opens the list at once.
    TTimerOneShot::Start(60, a_host, apri);
}

QWidget* SezioneOrientamento(QWidget* a_p, QVBoxLayout* a_v, QComboBox*& a_combo) {
    Intestazione(a_p, a_v, u"Orientamento di stampa"_s);
    a_combo = new QComboBox(a_p);
    a_v->addWidget(a_combo);
    auto* holder = new QWidget(a_p);
    holder->setFixedHeight(170);
    // MostraOrientamento adds the sheets through a_holder->layout(), which would be null without
    // this line. The fixed height keeps the controls below from moving when the sheets change.
    new QHBoxLayout(holder);
    a_v->addWidget(holder);
    return holder;
}

void MostraOrientamento(QWidget* a_holder, TFrame_PrintCfg_Page_A4_Portrait*& a_portrait,
                        TFrame_PrintCfg_Page_A4_Landscape*& a_landscape, bool a_verticale, bool a_orizzontale,
                        const QString& a_format) {
    if (a_verticale && !a_portrait) {
        a_portrait = new TFrame_PrintCfg_Page_A4_Portrait(a_holder);
        a_holder->layout()->addWidget(a_portrait);
    }
    if (a_orizzontale && !a_landscape) {
        a_landscape = new TFrame_PrintCfg_Page_A4_Landscape(a_holder);
        a_holder->layout()->addWidget(a_landscape);
    }
    // These two calls rely on the creation above. A sheet that was not asked for may still be
    // null, hence the tests before setVisible.
    if (a_verticale) a_portrait->SetPageFormatText(a_format);
    if (a_orizzontale) a_landscape->SetPageFormatText(a_format);
    if (a_portrait) a_portrait->setVisible(a_verticale);
    if (a_landscape) a_landscape->setVisible(a_orizzontale);
}

void ChiudiUnaVolta(QObject* a_screen, bool& a_closing, std::function<void()> a_close) {
    if (a_closing) return;
    // Raised now and not in the timer, so a double press starts a single closing.
    a_closing = true;
    TTimerOneShot::Start(120, a_screen, std::move(a_close));
}

void ProvaUnaVolta(QObject* a_screen, bool& a_pending, std::function<void()> a_print) {
    if (a_pending) return;
    a_pending = true;
    // a_pending is a member of a_screen, which the timer does not outlive.
    TTimerOneShot::Start(60, a_screen, [&a_pending, a_print = std::move(a_print)] {
        // Lowered before printing, so a_print may return early on an error and the button still
        // works.
        a_pending = false;
        a_print();
    });
}

QLabel* TitoloAnteprima(QWidget* a_side) {
    auto* l = new QLabel(u"Anteprima"_s, a_side);
    l->setStyleSheet(u"font-weight:bold;font-size:14px;"_s);
    return l;
}

QPushButton* BottoneProvaStampa(QWidget* a_side) {
    auto* b = new QPushButton(u"Prova stampa"_s, a_side);
    b->setToolTip(
        u"Usare la stampale virtuale (PDF oppure XPS) per eseguire le stampe di prova.\nLa stampante virtuale non consuma inchiostro, ma registra in un file su disco, che viene visualizzato sullo schermo."_s);
    return b;
}

}  // namespace PrintCfg_Kit
