#pragma once
// The map by the keyboard: the map's viewer is one stop of Tab; while it has the focus a framed
// cursor stands on one spot, the arrows move it to the next spot of the map's row or column
// (scrolling it into sight), and Enter or Space do what a tap on that spot does. The cursor's
// frame is a see-through widget over the map's content, never drawn into the map's bitmap. It
// shows while the keyboard drives (the focus came by a key, or an arrow was pressed). Main
// thread only.

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <functional>

class QScrollArea;
class QWidget;
class TStatoSpiaggia_CursoreMappa_Cornice;

class TStatoSpiaggia_CursoreMappa final : public QObject {
public:
    // A spot of the beach on show, its box in the map's content.
    struct TPosto {
        QString CellaId;
        QRectF Rettangolo;
    };
    struct TDipendenze {
        std::function<QList<TPosto>()> Posti;
        // The spot selected last (empty when none): the cursor starts there.
        std::function<QString()> Selezionato;
        // A tap at that point of the content.
        std::function<void(QPointF a_puntoNelContenuto)> Tocca;
    };

    TStatoSpiaggia_CursoreMappa(QScrollArea* a_viewer, QWidget* a_contenuto, TDipendenze a_dip);
    ~TStatoSpiaggia_CursoreMappa() override;

    // The spot the cursor stands on (empty when none), and whether its frame shows (tests).
    QString Cella() const { return FCella; }
    bool Visibile() const;
    QWidget* Cornice() const;
    // The stop Tab gives the focus to (the viewer's viewport).
    QWidget* Fermata() const;
    // Before the window's state goes: nothing is asked of it any more.
    void PrimaDiChiamareFree();

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    // The cursor on a spot of the beach on show (the one it stood on, else the selected one,
    // else the first in sight in reading order), in sight and framed.
    void Mostra();
    void Nascondi();
    // To the nearest spot that way: dx for the row (-1 left, 1 right), dy for the column.
    void Sposta(int a_dx, int a_dy);
    void Aggiorna();
    bool Posto(const QString& a_cellaId, TPosto& a_posto) const;

    QPointer<QScrollArea> FViewer;
    QPointer<QWidget> FViewport;
    QPointer<QWidget> FContenuto;
    TDipendenze FDip;
    QString FCella;
    QPointer<TStatoSpiaggia_CursoreMappa_Cornice> FCornice;
};
