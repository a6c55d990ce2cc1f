#pragma once
// What a screen that works on the beaches drawn with the grid editor tells of the beaches drawn
// with the earlier editor, which it leaves out: which beaches they are and where they can be
// drawn again so that the screen sees them.

#include <QString>
#include <QStringList>

class TTopologia;

struct TSpiaggeEditorPrecedente {
    TSpiaggeEditorPrecedente() = delete;

    // The code and name of each beach of the earlier editor, in the topology's order.
    static QStringList Nomi(const TTopologia* a_topologia);
    // "Progetto > 2. Modifica spiaggia": where a beach is drawn with the grid editor.
    static QString ComandoEditor();
    // Empty when the topology holds no beach of the earlier editor; else the sentences that name
    // them, say that a_schermo ("la generazione dei QR-Code") works on grid beaches only and where
    // to draw them again.
    static QString Avviso(const TTopologia* a_topologia, const QString& a_schermo);
};
