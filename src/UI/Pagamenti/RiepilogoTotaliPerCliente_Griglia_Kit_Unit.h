#pragma once
// What the grids of one row per booking over the totals per customer share (the customer list's
// and the payments summary's page per customer): the state colours, the model of the rows, the
// painting of a cell (alternate rows, the selection, a cell's fill, its text and the column line),
// the wait veil, the printed list on a pool task, and the message that a cancelled print spares.

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TRitornoAlMainThread_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class QLabel;
class QPainter;
class QStyleOptionViewItem;
class QWidget;
class TRettangoloSemitrasparenteDiAttesa_Controller;
class TRiepilogoTotaliPerCliente_Item;
class TRiepilogoTotaliPerCliente_List;

namespace RiepilogoTotaliPerCliente_Griglia_Kit {

constexpr uint32_t kInCorso = 0xFF1E90FF;    // dodger blue
constexpr uint32_t kFuturo = 0xFFFFD700;     // gold
constexpr uint32_t kTerminato = 0xFF778899;  // light slate grey
constexpr uint32_t kAnnullato = 0xFF8A2BE2;  // blue violet

// The state's colour, none for an expired booking without check-in.
uint32_t ColoreStato(TPrenotazioneStatoTemporale_Enum a_stato);
// The 16 px swatch of a colour, as the state boxes show it.
QLabel* Campione(QWidget* a_parent, uint32_t a_colore);

// A message, none for an empty text or a cancelled print (no failure).
void Mostra(const QString& a_text);

// The rows, read where they are: their owner keeps them until the next Imposta.
class TModelloRighe : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& a_parent = {}) const override { return a_parent.isValid() ? 0 : int(FRighe.size()); }
    const TRiepilogoTotaliPerCliente_Item* Item(int a_row) const {
        return a_row >= 0 && a_row < FRighe.size() ? FRighe[a_row] : nullptr;
    }
    void Imposta(const QList<TRiepilogoTotaliPerCliente_Item*>& a_items);

private:
    QList<TRiepilogoTotaliPerCliente_Item*> FRighe;
};

// A cell's text colour and weight, and its fill over the row's background (0: none).
struct TCella {
    QColor Testo = Qt::black;
    bool Grassetto = false;
    uint32_t Riempimento = 0;
};
// A row's cell: grey for a booking to come or cancelled, else bold while its account is open.
TCella CellaDellaRiga(const TRiepilogoTotaliPerCliente_Item& a_item);
// The row's cells' font for a model's font role (bold while its account is open, else none: the
// view's own), so that what measures the cells (the column widths) measures what is drawn.
QVariant FontDellaRiga(const TRiepilogoTotaliPerCliente_Item& a_item);
// The row's background (white and light grey in turn, blue when selected), the cell's fill, its
// text (a_alignment, 6 px inside) and the line on its right.
void Dipingi(QPainter* a_p, const QStyleOptionViewItem& a_o, const QModelIndex& a_i, const TCella& a_cella, int a_alignment);

// The wait veil over a_over, made on first use.
void MostraAttesa(std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller>& a_attesa, QWidget* a_over);
void NascondiAttesa(const std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller>& a_attesa);

// The list of a_items printed on a pool task, a_list kept alive meanwhile. a_fine follows through
// a_ritorno (a_origine) while its owner lives, with the print's answer and its message (what an
// exception said). False, nothing started, without rows.
[[nodiscard]] bool Stampa(std::shared_ptr<const TRiepilogoTotaliPerCliente_List> a_list,
                          const QList<TRiepilogoTotaliPerCliente_Item*>& a_items, const TRitornoAlMainThread::THandle& a_ritorno,
                          const QString& a_origine, std::function<void(bool a_ok, const QString& a_errore)> a_fine);

}  // namespace RiepilogoTotaliPerCliente_Griglia_Kit
