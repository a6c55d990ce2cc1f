/*
 * Shared pieces for the grids of totals per customer: colours, row model, cell painting, wait veil
 * and printing. A row's state and account decide its cell style, which both the font for measuring
 * and the painting use, so widths match what is drawn. Printing runs on a pool thread and posts
 * its outcome back through the caller's handle.
 */
#include "UI/Pagamenti/RiepilogoTotaliPerCliente_Griglia_Kit_Unit.h"

#include <QLabel>
#include <QFont>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QThreadPool>
#include <exception>

#include "App/Pagamenti/StampaElenchiPagamenti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"

using namespace Qt::StringLiterals;

namespace RiepilogoTotaliPerCliente_Griglia_Kit {

uint32_t ColoreStato(TPrenotazioneStatoTemporale_Enum a_stato) {
    using ST = TPrenotazioneStatoTemporale_Enum;
    switch (a_stato) {
        case ST::pstFuturo: return kFuturo;
        case ST::pstInCorso:
        case ST::pstInCorso_SenzaCheckIn: return kInCorso;
        case ST::pstTerminato:
        case ST::pstTerminato_SenzaCheckOut: return kTerminato;
        case ST::pstAnnullato: return kAnnullato;
        case ST::pstScaduto_SenzaCheckIn: break;
    }
    // 0 means no colour, the same convention as TCella::Riempimento, so the result can be used
    // directly as a fill.
    return 0;
}

QLabel* Campione(QWidget* a_parent, uint32_t a_colore) {
    auto* sw = new QLabel(a_parent);
    sw->setFixedSize(16, 16);
    // name() gives #rrggbb without the alpha: kFuturo, 0xFFFFD700, becomes #ffd700.
    sw->setStyleSheet(u"background:%1;border-radius:3px;"_s.arg(QColor::fromRgba(a_colore).name()));
    return sw;
}

void Mostra(const QString& a_text) {
    if (a_text.isEmpty() || TPrinterLayer::IsCancelled(a_text)) return;
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

// The model copies only the pointers, so the items must outlive their stay here. The reset makes
// attached views drop their old indexes.
void TModelloRighe::Imposta(const QList<TRiepilogoTotaliPerCliente_Item*>& a_items) {
    beginResetModel();
    FRighe = a_items;
    endResetModel();
}

TCella CellaDellaRiga(const TRiepilogoTotaliPerCliente_Item& a_item) {
    using ST = TPrenotazioneStatoTemporale_Enum;
    TCella c;
    const ST st = a_item.PO_TemporalState;
    // Future and cancelled bookings stay in normal weight even with an open account. The other
    // states, the expired one included, are black, and bold until Chiuso is set.
    if (st == ST::pstFuturo || st == ST::pstAnnullato)
        c.Testo = QColor::fromRgba(0xFFA9A9A9);
    else
        c.Grassetto = !a_item.Chiuso;
    return c;
}

QVariant FontDellaRiga(const TRiepilogoTotaliPerCliente_Item& a_item) {
    if (!CellaDellaRiga(a_item).Grassetto) return {};
    QFont f;
    f.setBold(true);
    return f;
}

void Dipingi(QPainter* a_p, const QStyleOptionViewItem& a_o, const QModelIndex& a_i, const TCella& a_cella, int a_alignment) {
    const QRect r = a_o.rect;
    // Saved and restored so that the font and pen set here do not carry over to the next cell.
    a_p->save();
    QColor back = (a_i.row() % 2 == 0) ? QColor(Qt::white) : QColor(0xF5, 0xF5, 0xF5);
    if (a_o.state & QStyle::State_Selected) back = QColor(0xCC, 0xE4, 0xFF);
    a_p->fillRect(r, back);
    // Painted after the selection colour, so an opaque fill hides the selection in that cell.
    if (a_cella.Riempimento) a_p->fillRect(r, QColor::fromRgba(a_cella.Riempimento));
    const QString s = a_i.data().toString();
    if (!s.isEmpty()) {
        QFont f = a_o.font;
        f.setBold(a_cella.Grassetto);
        a_p->setFont(f);
        a_p->setPen(a_cella.Testo);
        // In a cell 100 px wide the text gets the middle 88 px.
        a_p->drawText(r.adjusted(6, 0, -6, 0), a_alignment, s);
    }
    a_p->setPen(QColor::fromRgba(0xFFC0C0C0));
    a_p->drawLine(r.topRight(), r.bottomRight());
    a_p->restore();
}

void MostraAttesa(std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller>& a_attesa, QWidget* a_over) {
    if (!a_attesa) {
        a_attesa = std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>();
        a_attesa->SetColor(0x44FFFFFF);
    }
    a_attesa->MostraAttesa(a_over, false, true, true);
}

void NascondiAttesa(const std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller>& a_attesa) {
    if (a_attesa) a_attesa->NascondiAttesa();
}

bool Stampa(std::shared_ptr<const TRiepilogoTotaliPerCliente_List> a_list, const QList<TRiepilogoTotaliPerCliente_Item*>& a_items,
            const TRitornoAlMainThread::THandle& a_ritorno, const QString& a_origine,
            std::function<void(bool a_ok, const QString& a_errore)> a_fine) {
    // The items are plain pointers into a_list; capturing that shared list in the task is what
    // keeps them valid until the print ends.
    QList<const TRiepilogoTotaliPerCliente_Item*> items;
    for (const TRiepilogoTotaliPerCliente_Item* i : a_items) items << i;
    if (items.isEmpty()) return false;
    // The task keeps the rows' list alive: a refill meanwhile makes a new one.
    QThreadPool::globalInstance()->start([list = std::move(a_list), items, a_ritorno, a_origine, a_fine = std::move(a_fine)] {
        bool ok = false;
        QString errore;
        // An exception must not leave the pool task. When one is caught ok is still false, and its
        // text becomes the error message.
        try {
            ok = TRiepilogoTotaliPerCliente_Stampa_Elenco_Fmx::Print_UseCfg(items, u"Calvexa - Riepilogo totali per cliente"_s, errore);
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
        }
        // Runs on the pool thread: a_fine is not called here but handed over to a_ritorno.
        a_ritorno.Posta(a_origine, [a_fine, ok, errore] { a_fine(ok, errore); });
    });
    // True means that the task was queued, not that anything was printed; the outcome comes with
    // a_fine.
    return true;
}

}  // namespace RiepilogoTotaliPerCliente_Griglia_Kit
