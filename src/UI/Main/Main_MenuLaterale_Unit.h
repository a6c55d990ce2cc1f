#pragma once
// The main window's side menu in a drawer under its tool bar: every main command this build has a
// screen for, under the headings of the command table, and the three commands of no table row
// ("Calvexa TV", the ticket printer, the earlier seasons' import) under "Altro". The rights are
// checked when a row is chosen, as for the tiles. The tool bar's button opens and closes it; a tap
// beside it, Esc or a chosen row close it, and the menu itself sends the row's command to the window.

#include <QObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class TFrame_Main_MenuLaterale;

struct TMain_MenuLaterale_Ambiente {
    // The command has a screen in this build.
    std::function<bool(int32_t)> Disponibile;
};

// One row of the menu: a heading (Id 0) or a command.
struct TMain_MenuLaterale_Voce {
    int32_t Id = 0;
    QString Testo;
    bool Piu = false;  // the row shows a chevron
};

class TMain_MenuLaterale : public QObject {
    Q_OBJECT
public:
    // a_finestra: the window the drawer lies on; a_sopra: the bar it opens under.
    TMain_MenuLaterale(QWidget* a_finestra, QWidget* a_sopra, TMain_MenuLaterale_Ambiente a_amb);
    ~TMain_MenuLaterale() override;

    // The rows for these checks, headings only above rows of their own.
    static QList<TMain_MenuLaterale_Voce> Voci(const TMain_MenuLaterale_Ambiente& a_amb);

    // Filled again (the screens of this build), then shown over the window.
    void Mostra();
    void Nascondi();
    void Inverti();
    bool Visibile() const;
    TFrame_Main_MenuLaterale* Menu() const { return FMenu; }
    // The list's row of a command on show, -1 when the menu holds none.
    int RigaDelComando(int32_t a_id) const;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void Riempi();
    void Posiziona();

    QPointer<QWidget> FFinestra;
    QPointer<QWidget> FSopra;
    TMain_MenuLaterale_Ambiente FAmb;
    QWidget* FCopertura = nullptr;  // the dimmed rest of the window: a tap there closes
    QWidget* FCassetto = nullptr;   // the drawer holding the menu
    TFrame_Main_MenuLaterale* FMenu = nullptr;
    int32_t FSottoscrizione = -1;
};
