/*
 * Shows what a refund covers and lets the operator adjust the amount before confirming or
 * cancelling. Imposta loads FRimborso, which holds the refund's data and amount, and then Riempi
 * draws the label and the rows from it, so Imposta must come first. The calculator is an overlay
 * whose result goes back into FRimborso, and the label is then read from there again. Both toolbar
 * buttons end in Chiudi, which asks FRimborso to close and tells the host through FOnClose a
 * little later.
 */
#include "UI/PrenotazioneScheda/Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Scheda/CX_SchedaPrenotazione_Affitti_Elenco_Righe_Unit.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_detail {

// Builds a row's title from the quantity and the first name found: the one stored on the booking
// row, the catalogue's singular, the catalogue's plural, then a fixed text. With QtaTotale 2 and
// the name "Lettino" it gives "2 x  Lettino". a_r must not be null.
QString Rimborsa_NomeRisorsa(const TPrenotazione_Risorsa* a_r) {
    QString nome = a_r->RisorsaNome;
    if (nome.isEmpty())
        if (const TRisorsa* cat = a_r->RisolviRisorsa()) nome = cat->Nome().isEmpty() ? cat->NomePlurale() : cat->Nome();
    // Reached with an empty name when the catalogue entry is not found or has neither name, so a
    // row never shows a bare quantity.
    if (nome.isEmpty()) nome = u"Risorsa senza nome"_s;
    return Format(u"%d x  "_s, {a_r->QtaTotale}) + nome;
}

QString Rimborsa_M(Currency a_v) { return Format(u"%m"_s, {a_v}); }

}  // namespace Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_detail

using namespace Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_detail;

TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa::TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Rimborsa"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    // The selector is the object name set above, which keeps the colour off the child widgets.
    // Renaming the object without changing the selector loses the background.
    setStyleSheet(u"#Rimborsa{background:#B8B1B1;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(u"tbRimborsa"_s);
    toolbar->setAttribute(Qt::WA_StyledBackground, true);
    toolbar->setStyleSheet(u"#tbRimborsa{background:#FFFFFF;}"_s);
    toolbar->setFixedHeight(50);
    auto* tb = new QHBoxLayout(toolbar);
    sbtnToolbarCancel = new QPushButton(u"Annulla"_s, toolbar);
    sbtnToolbarCancel->setFlat(true);
    auto* titolo = new QLabel(u"Rimborsa"_s, toolbar);
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet(u"color:#01971B;font-size:16px;font-weight:bold;"_s);
    sbtnToolbarSave = new QPushButton(u"Salva"_s, toolbar);
    sbtnToolbarSave->setFlat(true);
    sbtnToolbarSave->setStyleSheet(u"QPushButton{color:#01971B;font-weight:bold;font-size:15px;}"_s);
    tb->addWidget(sbtnToolbarCancel);
    // The stretch gives the title all the spare width, which holds the two buttons at the edges of
    // the bar.
    tb->addWidget(titolo, 1);
    tb->addWidget(sbtnToolbarSave);
    v->addWidget(toolbar);

    // Equal stretches on both sides keep the fixed-width panel centred. The layout has no parent
    // here; addLayout below takes ownership of it.
    auto* fuori = new QHBoxLayout;
    auto* pannello = new QWidget(this);
    pannello->setObjectName(u"rPannello"_s);
    pannello->setAttribute(Qt::WA_StyledBackground, true);
    pannello->setStyleSheet(u"#rPannello{background:#E8F8E8;border-radius:8px;}"_s);
    pannello->setFixedWidth(373);
    fuori->addStretch(1);
    fuori->addWidget(pannello);
    fuori->addStretch(1);
    v->addLayout(fuori, 1);
    auto* p = new QVBoxLayout(pannello);
    txtInstructions = new QLabel(pannello);
    txtInstructions->setWordWrap(true);
    txtInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtInstructions->setStyleSheet(u"color:#006400;padding:6px;"_s);
    txtInstructions->setText(
        u"L'importo da rimborsare viene stimato in base al periodo e ai prezzi di listino.\n"
        u"Per modificare manualmente l'importo da rimborsare, tocca il simbolo [Calcolatrice].\n\n"
        u"Tocca [Salva] per rimborsare: i totali verranno modificati.\n"
        u"Tocca [Annulla] per non rimborsare: i totali non verranno modificati."_s);
    p->addWidget(txtInstructions);
    auto* riga = new QHBoxLayout;
    txtPrezzo = new QLabel(pannello);
    txtPrezzo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // "Importo totale da rimborsare: %m" is wider than the room beside the calculator: it goes on
    // two lines at a blank, never cut.
    txtPrezzo->setWordWrap(true);
    txtPrezzo->setStyleSheet(u"font-size:16px;font-weight:bold;"_s);
    txtPrezzo->setMinimumHeight(80);
    sbtnPrice = new QPushButton(u"Calcolatrice"_s, pannello);
    sbtnPrice->setToolTip(u"Calcolatrice"_s);
    sbtnPrice->setFixedSize(96, 48);
    riga->addWidget(txtPrezzo, 1);
    riga->addWidget(sbtnPrice);
    p->addLayout(riga);
    auto* intestazione = new QLabel(u"Attrezzature da rimborsare"_s, pannello);
    intestazione->setStyleSheet(u"background:#808080;color:#FFFFFF;padding:4px;"_s);
    p->addWidget(intestazione);
    lv = new QListWidget(pannello);
    // Rows are for reading only; nothing in this class acts on a selected row.
    lv->setSelectionMode(QAbstractItemView::NoSelection);
    lv->setWordWrap(true);
    p->addWidget(lv, 1);

    connect(sbtnToolbarCancel, &QPushButton::clicked, this, [this] { Chiudi(false); });
    connect(sbtnToolbarSave, &QPushButton::clicked, this, [this] { Chiudi(true); });
    // The calculator opens from a timer, not inside the click handler, so the button finishes its
    // click before the overlay covers it. Passing this gives the timer the panel the callback
    // belongs to.
    connect(sbtnPrice, &QPushButton::clicked, this, [this] { TTimerOneShot::Start(60, this, [this] { MostraCalcolatrice(); }); });
}

TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa::~TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa() = default;

// Recentres the calculator only while it is on screen. A hidden one needs nothing here, because
// MostraCalcolatrice positions it at every opening.
void TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (FView_PriceToOrder && FView_PriceToOrder->isVisible())
        FView_PriceToOrder->move((width() - FView_PriceToOrder->width()) / 2, (height() - FView_PriceToOrder->height()) / 2);
}

// Loads a new refund into the panel and can be called again for the next one. The booking is kept
// as a plain pointer that this class does not own. FRimborso must be loaded before Riempi, which
// reads the price text and both parameters from it.
void TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa::Imposta(TPrenotazione* a_po,
                                                                std::shared_ptr<TParametro_per_RisorsaEliminata_Rimborsa> a_risorsa,
                                                                std::shared_ptr<TParametro_per_PostoEliminato_Rimborsa> a_posto) {
    FPO2_Weak = a_po;
    FRimborso.Imposta(a_po, std::move(a_risorsa), std::move(a_posto));
    // A calculator still open from the previous refund would otherwise let its amount be confirmed
    // against the new one.
    if (FView_PriceToOrder) FView_PriceToOrder->hide();
    Riempi();
}

// Rebuilds the list from scratch. The price label is set before the booking is tested, so it is
// refreshed even when a null booking leaves the list empty.
void TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa::Riempi() {
    lv->clear();
    txtPrezzo->setText(FRimborso.TestoPrezzo());
    if (!FPO2_Weak) return;
    const auto aggiungi = [this](const QString& a_testo, bool a_intestazione) {
        // Constructing the item with lv as parent appends it and gives the list ownership, so the
        // lv->clear() calls here and in Chiudi delete it.
        auto* item = new QListWidgetItem(a_testo, lv);
        if (a_intestazione) {
            item->setBackground(QColor(0xEE, 0xEE, 0xEE));
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        } else {
            // Detail rows carry several lines of text and get a fixed height; headings keep their
            // natural one.
            item->setSizeHint(QSize(10, 64));
        }
    };
    // A removed resource takes precedence over a removed place: once this parameter exists the
    // method returns here, even if it has no row to show.
    if (const TParametro_per_RisorsaEliminata_Rimborsa* r = FRimborso.ParamRisorsa()) {
        if (r->FRNP)
            aggiungi(Rimborsa_NomeRisorsa(r->FRNP.get()) + u'\n' + QString::number(r->FNumeroDiGGEliminati) + u" giorni da rimborsare\n"_s +
                         Rimborsa_M(r->FPrezzo) + u" importo da rimborsare"_s,
                     false);
        return;
    }
    const TParametro_per_PostoEliminato_Rimborsa* s = FRimborso.ParamPosto();
    if (!s || !s->FSpot) return;
    const QString testoPosto = TCX_Affitti_Elenco_Righe::TestoPosto(s->FSpot->CellaId);
    // A place without a text gets neither heading nor row, but its resources are still listed
    // below.
    if (!testoPosto.isEmpty()) {
        aggiungi(u"POSTO"_s, true);
        aggiungi(testoPosto + u"\nGiorni: "_s + QString::number(s->FNumeroDiGGEliminati) + u", "_s + Rimborsa_M(s->FPrezzoPosto), false);
    }
    // Adds a heading and one row per resource; an empty selection adds nothing, so no heading
    // stands alone. Days and price are both looked up by the resource's PosizioneOrdinale, and a
    // negative day count is shown as 0.
    const auto risorse = [&](const QList<TPrenotazione_Risorsa*>& a_lista, const QString& a_titolo) {
        if (a_lista.isEmpty()) return;
        aggiungi(a_titolo, true);
        for (const TPrenotazione_Risorsa* r : a_lista)
            aggiungi(Rimborsa_NomeRisorsa(r) + u"\nGiorni da rimborsare: "_s +
                         QString::number(qMax(0, s->GetGGEliminatiPerRisorsa(r->PosizioneOrdinale))) +
                         u"\nImporto da rimborsare: "_s + Rimborsa_M(s->GetPrezzoPerRisorsa(r->PosizioneOrdinale)),
                     false);
    };
    // Both selections use the removed place's cell and progressive number, so resources of other
    // places stay out of the list.
    if (s->FResources) {
        risorse(s->FResources->Select_RisorsePerIlPosto_DovuteAlPacchettoDelPosto_NonEliminate(s->FSpot->CellaId,
                                                                                               s->FSpot->NumeroProgressivo),
                u"         Risorse nel pacchetto"_s);
        risorse(s->FResources->Select_RisorsePerIlPosto_NonDovuteAlPacchettoDelPosto_NonEliminate(s->FSpot->CellaId,
                                                                                                  s->FSpot->NumeroProgressivo),
                u"         Risorse ulteriori"_s);
    }
}

// Creates the calculator at the first request and reuses it afterwards. It is a child of this
// panel, so Qt deletes it together with the panel, and its callback is wired only once.
void TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa::MostraCalcolatrice() {
    if (!FView_PriceToOrder) {
        FView_PriceToOrder = new TFrame_Restaurant_PriceToOrder(this);
        FView_PriceToOrder->FOnCloseProc = [this](bool a_ok, Currency a_valore) { RisultatoCalcolatrice(a_ok, a_valore); };
    }
    // Prepared at every opening with the current amount, so a reopened calculator starts from the
    // last value accepted. The position depends on the final size, hence Prepare, adjustSize and
    // move in this order.
    FView_PriceToOrder->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_PriceToOrder, u"Importo"_s, u"OK"_s, FRimborso.Importo());
    FView_PriceToOrder->adjustSize();
    // The lower bound keeps the top edge visible when the calculator is taller than the panel:
    // heights 400 and 500 give -50, which becomes 0.
    FView_PriceToOrder->move((width() - FView_PriceToOrder->width()) / 2, qMax(0, (height() - FView_PriceToOrder->height()) / 2));
    FView_PriceToOrder->raise();
    FView_PriceToOrder->show();
}

// FRimborso decides whether the typed amount is acceptable. A non-empty answer is an error text:
// it is shown and the label stays as it was. A cancelled entry ignores a_valore. The calculator is
// hidden in all three cases.
void TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa::RisultatoCalcolatrice(bool a_accettato, Currency a_valore) {
    if (a_accettato) {
        const QString errore = FRimborso.ImpostaImportoDaCalcolatrice(a_valore);
        if (!errore.isEmpty()) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(errore);
        } else {
            txtPrezzo->setText(FRimborso.TestoPrezzo());
        }
    }
    // The pointer can be null, because this method is public and can be called before the
    // calculator was ever opened.
    if (FView_PriceToOrder) FView_PriceToOrder->hide();
}

// If FRimborso refuses to close, nothing happens and the panel stays as it is. Otherwise its
// closing work is finished before the timer starts, so FOnClose runs after it.
void TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa::Chiudi(bool a_salva) {
    if (!FRimborso.Chiudi(a_salva)) return;
    TTimerOneShot::Start(120, this, [this, a_salva] {
        // The list is emptied before the callback, so rows loaded by a host that calls Imposta
        // from FOnClose are not wiped.
        lv->clear();
        if (FOnClose) FOnClose(a_salva);
    });
}
