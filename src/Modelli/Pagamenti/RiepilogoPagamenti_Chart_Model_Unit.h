#pragma once
// What the payments chart draws: seven series over the days of the summary, the receipts of
// each day as bars ("Totali") and one line per group of booking length (groups 1 to 6). X is
// the day, Y the amount in currency units.

#include <QList>
#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TRiepilogoPagamenti_Item;

struct TRiepilogoPagamenti_Chart_Punto {
    TDateTime X = 0;
    double Y = 0;
};

struct TRiepilogoPagamenti_Chart_Serie {
    QString Titolo;
    bool Barre = false;
    uint32_t Colore = 0;  // 0: the palette's
    QList<TRiepilogoPagamenti_Chart_Punto> Punti;
};

class TRiepilogoPagamenti_Chart_Model {
public:
    TRiepilogoPagamenti_Chart_Model();
    void Clear();
    // Titles set, then one point per non-empty item in each series.
    void Aggiorna(const QList<TRiepilogoPagamenti_Item*>& a_items);
    const QList<TRiepilogoPagamenti_Chart_Serie>& Serie() const { return FSerie; }

private:
    QList<TRiepilogoPagamenti_Chart_Serie> FSerie;
};
