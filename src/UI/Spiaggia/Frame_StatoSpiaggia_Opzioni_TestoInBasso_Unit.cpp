/*
 * Builds two option panels whose state changes either quietly, from stored values, or through the
 * operator, who triggers a callback. The first is a two-column grid of buttons: a click stores the
 * value for its column, restyles that column and reports the choice. The second is a slider whose
 * text follows at once while a single-shot timer holds the report back until movement pauses. Both
 * keep a disable counter that must be back at zero before operator input is reported, so loading
 * values does not come back as a change.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_TestoInBasso_Unit.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;
using TIB_Q = TDisegno_TestoNellaCella_Quale_Enum2;

namespace Frame_StatoSpiaggia_Opzioni_TestoInBasso_Unit_detail {
QString TIB_Stile(bool a_scelto) {
    // The chosen one's caption is dark: blue on the deep-sky-blue fill could not be read.
    return a_scelto ? u"QToolButton{background:#00BFFF;border:1px solid #87CEFA;border-radius:2px;color:#0B2E4A;}"_s
                    : u"QToolButton{background:#FFFFFF;border:1px solid #D3D3D3;border-radius:2px;color:#333333;}"_s;
}
}  // namespace Frame_StatoSpiaggia_Opzioni_TestoInBasso_Unit_detail

using namespace Frame_StatoSpiaggia_Opzioni_TestoInBasso_Unit_detail;

TFrame_StatoSpiaggia_Opzioni_TestoInBasso::TFrame_StatoSpiaggia_Opzioni_TestoInBasso(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"TFrame_StatoSpiaggia_Opzioni_TestoInBasso"_s);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(8, 8, 8, 8);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
    auto* hl = new QLabel(u"Quando il posto è libero"_s, this);
    auto* hb = new QLabel(u"Quando il posto è occupato"_s, this);
    for (QLabel* l : {hl, hb}) {
        l->setWordWrap(true);
        l->setStyleSheet(u"color:#555555;font-weight:bold;"_s);
    }
    g->addWidget(hl, 0, 0);
    g->addWidget(hb, 0, 1);
    // One row of the table below. Altezza is the least height of the button, which grows when the
    // wrapped caption needs more.
    struct TVoce {
        const char* Nome;
        QString Testo;
        bool Libero;
        TIB_Q Valore;
        int Altezza;
    };
    // The order of the entries is the order of the buttons from top to bottom within their column.
    // A value may appear in both columns, as st_Codice does, so a button is identified by column
    // and value together.
    const TVoce voci[] = {
        {"rFree_SpotCode", u"Codice"_s, true, TIB_Q::st_Codice, 41},
        {"rFree_SpotCodeAndPriceListRow", u"Codice @Fila listino"_s, true, TIB_Q::st_Codice_FilaListino, 41},
        {"rFree_PriceListRow", u"@Fila listino"_s, true, TIB_Q::st_FilaListino, 41},
        {"rFree_PacchettoPredefinito", u"Nome Pacchetto predefinito"_s, true, TIB_Q::st_Libero_PacchettoPredefinito_Nome, 41},
        {"rFree_PacchettoPredefinito_RisorseIncluse", u"Attrezzature Pacchetto predefinito. Esempio: [2o 1s]"_s, true,
         TIB_Q::st_Libero_PacchettoPredefinito_RisorseIncluse, 87},
        {"rFree_PostiCollegati", u"Posti collegati"_s, true, TIB_Q::st_Libero_PostiCollegati, 41},
        {"rBusy_SpotCode", u"Codice"_s, false, TIB_Q::st_Codice, 41},
        {"rBusy_SpotCodeAndPriceListRow", u"Codice @Fila listino"_s, false, TIB_Q::st_Codice_FilaListino, 41},
        {"rBusy_PriceListRow", u"@Fila listino"_s, false, TIB_Q::st_FilaListino, 41},
        {"rBusy_Pacchetto_Nome", u"Pacchetto"_s, false, TIB_Q::st_Occupato_Pacchetto_Nome, 41},
        {"rBusy_Pacchetto_RisorseIncluse", u"Attrezzature incluse nel Pacchetto"_s, false, TIB_Q::st_Occupato_Pacchetto_RisorseIncluse, 41},
        {"rBusy_GuestName", u"Nome ospite"_s, false, TIB_Q::st_Occupato_GuestName, 41},
        {"rBusy_AdultsAndChildren", u"N.Adulti Minori"_s, false, TIB_Q::st_Occupato_NumAdulti_NumMinori, 41},
        {"rBusy_Paid", u"Pagato Si No"_s, false, TIB_Q::st_Occupato_PagatoSiNo, 41},
    };
    // Next free grid row per column, starting at 1 because row 0 holds the headings. The six free
    // entries fill rows 1 to 6 and the eight busy ones rows 1 to 8, leaving the counters at 7 and
    // 9.
    int riga[2] = {1, 1};
    for (const TVoce& v : voci) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(v.Nome));
        b->setText(v.Testo);
        b->setFixedSize(113, v.Altezza);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setStyleSheet(TIB_Stile(false));
        // Long captions wrap inside the button.
        auto* t = new QLabel(v.Testo, b);
        t->setObjectName(u"testo"_s);
        t->setWordWrap(true);
        t->setAlignment(Qt::AlignCenter);
        // The label covers nearly the whole button, so mouse events have to pass through it to
        // reach the button beneath.
        t->setAttribute(Qt::WA_TransparentForMouseEvents);
        // As tall as its wrapped caption needs ("Attrezzature incluse nel Pacchetto" takes three lines).
        t->ensurePolished();
        // The 4 pixels off the width match the 2-pixel inset on both sides set below. A caption
        // needing 51 pixels gives 57 and beats a minimum of 41, while one needing 17 gives 23 and
        // stays at 41. The size must be final before b->rect() is read for the label.
        b->setFixedSize(113, std::max(v.Altezza, t->heightForWidth(113 - 4) + 6));
        t->setGeometry(b->rect().adjusted(2, 2, -2, -2));
        // The label now draws the caption; leaving the button's own text in place would paint it
        // twice.
        b->setText(QString());
        const bool libero = v.Libero;
        const TIB_Q valore = v.Valore;
        connect(b, &QToolButton::clicked, this, [this, libero, valore] { Scegli(libero, valore); });
        g->addWidget(b, riga[libero ? 0 : 1]++, libero ? 0 : 1, Qt::AlignTop);
        FPulsanti.push_back({b, libero, valore});
    }
    // The first row after the longer column, 9 here, takes the spare height, which keeps the
    // buttons packed at the top.
    g->setRowStretch(std::max(riga[0], riga[1]), 1);
    Ridisegna(true);
    Ridisegna(false);
}

// Child widgets are destroyed later, by the QWidget base, so the callback is dropped first and
// nothing can be reported during teardown.
TFrame_StatoSpiaggia_Opzioni_TestoInBasso::~TFrame_StatoSpiaggia_Opzioni_TestoInBasso() { FOnModificato = nullptr; }

// Both fields are set before the redraws, which read them. A value without a button in its column
// is still stored, and that column then shows no button as chosen.
void TFrame_StatoSpiaggia_Opzioni_TestoInBasso::ImpostaVista(TIB_Q a_libero, TIB_Q a_occupato) {
    PushDisableUI();
    FFree_SelectedValue = a_libero == TIB_Q::st_NotSpecified ? TIB_Q::st_Codice : a_libero;
    FBusy_SelectedValue = a_occupato == TIB_Q::st_NotSpecified ? TIB_Q::st_Codice : a_occupato;
    Ridisegna(true);
    Ridisegna(false);
    PopDisableUI();
}

// Ignored while the counter is above zero. The value is stored before the redraw and the report,
// so a callback that reads the selected values sees the new one. Tapping the button already chosen
// reports again.
void TFrame_StatoSpiaggia_Opzioni_TestoInBasso::Scegli(bool a_libero, TIB_Q a_valore) {
    if (!IsUIEnabled()) return;
    (a_libero ? FFree_SelectedValue : FBusy_SelectedValue) = a_valore;
    Ridisegna(a_libero);
    if (FOnModificato) FOnModificato(a_libero, a_valore);
}

QToolButton* TFrame_StatoSpiaggia_Opzioni_TestoInBasso::Pulsante(bool a_libero, TIB_Q a_valore) const {
    for (const TPulsante& p : FPulsanti)
        if (p.Libero == a_libero && p.Valore == a_valore) return p.Bottone;
    return nullptr;
}

// Compares the button's value with the current choice of its own column; a button not in the list,
// null included, gives false.
bool TFrame_StatoSpiaggia_Opzioni_TestoInBasso::Scelto(const QToolButton* a_pulsante) const {
    for (const TPulsante& p : FPulsanti)
        if (p.Bottone == a_pulsante) return p.Valore == (p.Libero ? FFree_SelectedValue : FBusy_SelectedValue);
    return false;
}

// Restyles one column and leaves the other untouched. The caption label is found by the object
// name given in the constructor, so the two names must stay equal.
void TFrame_StatoSpiaggia_Opzioni_TestoInBasso::Ridisegna(bool a_libero) {
    const TIB_Q scelto = a_libero ? FFree_SelectedValue : FBusy_SelectedValue;
    for (const TPulsante& p : FPulsanti) {
        if (p.Libero != a_libero) continue;
        const bool si = p.Valore == scelto;
        p.Bottone->setStyleSheet(TIB_Stile(si));
        if (auto* t = p.Bottone->findChild<QLabel*>(u"testo"_s)) t->setStyleSheet(si ? u"color:#0B2E4A;font-weight:bold;"_s : u"color:#333333;"_s);
    }
}

// ---------------------------------------------------------------------------------------------

TFrame_BeachCfg_SpotSymbol_AmountDue::TFrame_BeachCfg_SpotSymbol_AmountDue(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"TFrame_BeachCfg_SpotSymbol_AmountDue"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 4, 12, 4);
    auto* t = new QLabel(u"Evidenzia importo da pagare"_s, this);
    t->setStyleSheet(u"color:#3E3E3E;"_s);
    v->addWidget(t);
    tbAmountDue = new QSlider(Qt::Horizontal, this);
    tbAmountDue->setRange(0, 5000);
    tbAmountDue->setPageStep(100);
    tbAmountDue->setTickInterval(100);
    v->addWidget(tbAmountDue);
    txtValue = new QLabel(this);
    txtValue->setWordWrap(true);
    txtValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    v->addWidget(txtValue);
    TimerDelay = new QTimer(this);
    TimerDelay->setInterval(100);
    TimerDelay->setSingleShot(true);
    connect(TimerDelay, &QTimer::timeout, this, [this] { TimerDelayTimer(); });
    // setValue in SetValues raises this signal too, and the counter keeps that from starting the
    // delayed report.
    connect(tbAmountDue, &QSlider::valueChanged, this, [this] {
        if (FUIDisableCount == 0) tbAmountDueTracking();
    });
    Testo_Aggiorna();
}

TFrame_BeachCfg_SpotSymbol_AmountDue::~TFrame_BeachCfg_SpotSymbol_AmountDue() { OnChangeProc = nullptr; }

Currency TFrame_BeachCfg_SpotSymbol_AmountDue::Importo() const { return Currency(tbAmountDue->value()); }

// Stopping the timer first drops a report still pending from an earlier drag, which would
// otherwise send the newly loaded amount as if the operator had chosen it.
void TFrame_BeachCfg_SpotSymbol_AmountDue::SetValues(bool a_visibile, Currency a_importo, int32_t) {
    TimerDelay->stop();
    ++FUIDisableCount;
    // The slider holds whole units from 0 to 5000: 12.50 is shown as 12 and 7000 as 5000.
    // Importo() reads the slider, so it returns that shown amount. An invisible option becomes 0,
    // the unused state.
    tbAmountDue->setValue(a_visibile ? int(a_importo.ToDouble()) : 0);
    --FUIDisableCount;
    Testo_Aggiorna();
}

// Restarting the timer on each movement merges a drag into one report: movements at 0, 50 and 90
// ms lead to a single one at about 190 ms.
void TFrame_BeachCfg_SpotSymbol_AmountDue::tbAmountDueTracking() {
    TimerDelay->stop();
    Testo_Aggiorna();
    TimerDelay->start();
}

// Stopping the timer also covers a direct call, which would otherwise be followed by a second
// report from the pending timeout.
void TFrame_BeachCfg_SpotSymbol_AmountDue::TimerDelayTimer() {
    TimerDelay->stop();
    Testo_Aggiorna();
    if (OnChangeProc) OnChangeProc(Importo(), 0);
}

// An amount of 0 means the highlight is off, so it gets its own text instead of a threshold of
// zero.
void TFrame_BeachCfg_SpotSymbol_AmountDue::Testo_Aggiorna() {
    const Currency importo = Importo();
    if (importo != Currency(0)) {
        txtValue->setText(Format(u"Evidenzia gli ospiti che devono pagare ancora %m o più"_s, {importo}));
        txtValue->setStyleSheet(u"color:#FF6347;"_s);
    } else {
        txtValue->setText(u"Non usato"_s);
        txtValue->setStyleSheet(u"color:#CD853F;"_s);
    }
}
