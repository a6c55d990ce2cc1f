/*
 * Shows a list of bookings as rows with bold, unselectable headings, and reports taps on booking
 * rows. The three update methods store the bookings, their owner and the search kind, then rebuild
 * everything through one routine. Row index i in the widget always matches entry i of FRighe, so
 * the two are filled and cleared together. A tap goes from the row's index to its tag, from the
 * tag to the booking, and after a short delay to FOnSelect.
 */
#include "UI/PrenotazioneScheda/Frame_Prenotazioni_ListView_Unit.h"

#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Prenotazioni_ListView::TFrame_Prenotazioni_ListView(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Prenotazioni_ListView"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    lvElenco = new QListWidget(this);
    lvElenco->setIconSize(QSize(64, 56));
    lvElenco->setWordWrap(true);
    lvElenco->setStyleSheet(u"QListWidget::item{border-bottom:1px solid #E0E0E0;}"_s);
    v->addWidget(lvElenco);
    connect(lvElenco, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_it) { TapRiga(lvElenco->row(a_it)); });
}

TFrame_Prenotazioni_ListView::~TFrame_Prenotazioni_ListView() { PrimaDiChiamareFree(); }

// Runs again from the destructor, so repeated calls must stay harmless. Rows already drawn remain,
// but a tap on them finds no booking, and a delayed tap still waiting finds no handler to call.
void TFrame_Prenotazioni_ListView::PrimaDiChiamareFree() {
    FPO_Array.clear();
    FProprietario.reset();
    FOnSelect = nullptr;
}

void TFrame_Prenotazioni_ListView::Aggiorna(const QList<TPrenotazione*>& a_po, const QString& a_testo,
                                            std::shared_ptr<const void> a_proprietario) {
    FRicercaTipo = TCercaPagina_Enum::CercaPagina_Cerca;
    // The raw pointers are replaced before the old owner is let go on the next line, so FPO_Array
    // never points at bookings that this release may have freed.
    FPO_Array = a_po;
    FProprietario = std::move(a_proprietario);
    FRicercaTesto = a_testo;
    FRicercaData = 0;
    Mostra();
}

void TFrame_Prenotazioni_ListView::AggiornaArrivi(const QList<TPrenotazione*>& a_po, TCercaPagina_Arrivi_Enum a_modo,
                                                  const QString& a_testo, TDateTime a_ora, std::shared_ptr<const void> a_proprietario) {
    FRicercaTipo = TCercaPagina_Enum::CercaPagina_Arrivi;
    FArriviModo = a_modo;
    FPO_Array = a_po;
    FProprietario = std::move(a_proprietario);
    FRicercaTesto = a_testo;
    FRicercaData = a_ora;
    Mostra();
}

void TFrame_Prenotazioni_ListView::AggiornaPartenze(const QList<TPrenotazione*>& a_po, TCercaPagina_Partenze_Enum a_modo,
                                                    const QString& a_testo, TDateTime a_ora,
                                                    std::shared_ptr<const void> a_proprietario) {
    FRicercaTipo = TCercaPagina_Enum::CercaPagina_Partenze;
    FPartenzeModo = a_modo;
    FPO_Array = a_po;
    FProprietario = std::move(a_proprietario);
    FRicercaTesto = a_testo;
    FRicercaData = a_ora;
    Mostra();
}

// Empties only what is shown: the bookings, their owner and the search settings stay held until
// the next update or the final cleanup.
void TFrame_Prenotazioni_ListView::Clear() {
    lvElenco->clear();
    FRighe.clear();
}

void TFrame_Prenotazioni_ListView::DeselezionaRiga() { lvElenco->clearSelection(); }

void TFrame_Prenotazioni_ListView::Mostra() {
    lvElenco->setUpdatesEnabled(false);
    lvElenco->clear();
    FRighe.clear();
    switch (FRicercaTipo) {
        case TCercaPagina_Enum::CercaPagina_Cerca: FRighe = TPrenotazioni_ListView_Righe::Ricerca(FPO_Array); break;
        case TCercaPagina_Enum::CercaPagina_Arrivi: FRighe = TPrenotazioni_ListView_Righe::Arrivi(FPO_Array, FArriviModo, FRicercaData); break;
        case TCercaPagina_Enum::CercaPagina_Partenze:
            FRighe = TPrenotazioni_ListView_Righe::Partenze(FPO_Array, FPartenzeModo, FRicercaData);
            break;
    }
    for (const TPrenotazioni_ListView_Riga& r : FRighe) {
        // Building the item with the list as parent also appends it, which keeps widget rows in
        // the same order as FRighe.
        auto* it = new QListWidgetItem(lvElenco);
        it->setData(Qt::UserRole, r.Intestazione ? -1 : r.Tag);
        if (r.Intestazione) {
            it->setText(r.Testo);
            it->setTextAlignment(Qt::AlignCenter);
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
            // Without the selectable flag a heading can't be highlighted, yet being enabled it
            // still sends clicks, so TapRiga has to turn them away.
            it->setFlags(Qt::ItemIsEnabled);
            it->setBackground(QColor(0xF2, 0xF2, 0xF2));
            continue;
        }
        it->setText(r.Testo + u'\n' + r.Dettaglio);
        it->setForeground(QColor::fromRgba(0xFF00688B));
        it->setSizeHint(QSize(100, 102));
        // The icon is for short stays by this count: Giorni of 0 or 1 gets one, 2 or more shows
        // text only.
        if (r.Giorni < 2) {
            QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so it is made transparent before the icon is
            // loaded into it.
            img.fill(Qt::transparent);
            if (r.InCorso) (void)SpotImage_LoadBusyIcon(&img, r.InsiemeIcona);
            else (void)SpotImage_LoadFreeIcon(&img, r.InsiemeIcona);
            if (!img.isNull()) it->setIcon(QPixmap::fromImage(img));
        }
    }
    lvElenco->setUpdatesEnabled(true);
}

QStringList TFrame_Prenotazioni_ListView::Testi() const {
    QStringList out;
    for (const TPrenotazioni_ListView_Riga& r : FRighe) out << (r.Intestazione ? u"# "_s + r.Testo : r.Testo + u" | "_s + r.Dettaglio);
    return out;
}

void TFrame_Prenotazioni_ListView::TapRiga(int a_riga) {
    if (a_riga < 0 || a_riga >= FRighe.size() || FRighe[a_riga].Intestazione) return;
    const int32_t tag = FRighe[a_riga].Tag;
    TPrenotazione* trovata = nullptr;
    // Null entries are skipped, and if two bookings share a tag the first one wins.
    for (TPrenotazione* b : FPO_Array)
        if (b && b->ViewModelId() == tag) {
            trovata = b;
            break;
        }
    if (!trovata) return;
    // The captured owner keeps the booking alive through the wait, even if a newer result replaces
    // the list meanwhile; with no owner given, its lifetime rests with the caller. FOnSelect is
    // read when the timer fires, so a handler changed during the wait is the one called.
    TTimerOneShot::Start(20, this, [this, tag, trovata, tiene = FProprietario] {
        (void)TUIExceptionGuard::Esegui(objectName(), [&] {
            if (FOnSelect) FOnSelect(this, {tag, trovata});
        });
    });
}
