#pragma once
// The keyboard road of every window, in one place: Tab and Shift+Tab move the focus through the
// controls the mouse can reach now (on show, enabled, nothing drawn over them), in reading order,
// the rows of a list that asks it one by one; Enter presses the focused button or row as a click
// does (Space too, as Qt's own buttons take it); Esc closes the page or pop-up on top through its
// own close or cancel button, after the window's own use of the key, and never while a press is
// still to run; a frame shows the focus while the keyboard drives it. One filter on the
// application, on while its owner (the main window) lives. Main thread only.
//
// Which button Esc presses: of the close buttons nothing covers, the one on the innermost layer
// (a page, pop-up, menu or calendar stacked over what it overlaps, or a layer registered with
// Strato, such as a side bar, counts as one more); on one layer, a registered layer's own close,
// then the button marked with SegnaChiusura, else a cancel ("Annulla"), a close ("Chiudi", "Esci")
// or a back ("Indietro") by its whole text, its object name's last word or its dialog role.
// A window's own content under its pages (the main view of a QMainWindow) is never closed.
//
// Windows and the focus: a box or window raised from a service belongs to the window in use
// (FinestraInUso), and when a window goes the one it lay over (its parent's, else the one active
// when it showed) is in front and active again. The controls pressed (by the keyboard or the
// mouse) are doors: when a layer or window closes with the focus in it, under it or nowhere, the
// focus goes to the latest door outside it once that door is on show again (a control chosen
// meanwhile by the program, the mouse or a key keeps the focus), framed while the keyboard drives;
// Enter and Space press only the control the frame shows.

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QTimer;
class QWidget;
class TKitCorniceFuoco;

class TKitTastiera final : public QObject {
public:
    // One place the focus stops at: a control, or a row of a list that takes its rows one by one.
    struct TFermata {
        QPointer<QWidget> W;
        int Riga = -1;
        bool operator==(const TFermata& a_o) const;
    };

    // On from now until a_proprietario is destroyed; a second owner shares the same filter.
    static void Installa(QObject* a_proprietario);
    // The filter on now (null when no owner lives).
    static TKitTastiera* Istanza();

    // The button is its page's close for Esc (true), or never pressed by Esc (false: a back
    // button that saves).
    static void SegnaChiusura(QAbstractButton* a_pulsante, bool a_chiude = true);
    // A widget drawn as a button, that Enter or Space presses through its own key handling: Esc
    // knows it by its caption as it knows a button by its text.
    static void PulsanteDisegnato(QWidget* a_w, QLabel* a_didascalia);
    // The list's rows are stops of their own; Enter or Space on one calls a_premi with its row,
    // as a tap does.
    static void RigheComeFermate(QAbstractItemView* a_lista, std::function<void(int a_riga)> a_premi);
    // The stops inside the pop-up a_dentro gives (when on show) come right after a_w, wherever
    // they lie: a pop-up a control opens over itself (the map's callout) is next to Tab.
    static void FermateDopo(QWidget* a_w, std::function<QWidget*()> a_dentro);
    // The widget is a layer (a pop-up, a menu, a side bar) that a_chiudi closes as its own close
    // does: while it is on show, Esc closes it before what lies under it.
    static void Strato(QWidget* a_strato, std::function<void()> a_chiudi);

    // The window a box, question or pop-up window belongs to now: the modal dialog on top, else
    // the active window, else the last of ours that was active and is on show.
    static QWidget* FinestraInUso();
    // The window in front and active again (after a box raised over it has closed).
    static void TornaAllaFinestra(QWidget* a_finestra);

    // Enter, Return or Space with no modifier but the keypad's: the key that presses a control
    // drawn as a button.
    static bool TastoCheLoPreme(const QKeyEvent* a_k);

    // The control gives up the focus after its press (a guarded click): Tab goes on from it.
    static void LasciaIlFuoco(QWidget* a_w);

    // The stops of the window in reading order (top to bottom, then left to right in a line).
    static QList<TFermata> Fermate(QWidget* a_finestra);
    // On show, enabled, and on top where the mouse would press it (a control scrolled out of its
    // box counts when the box is).
    static bool Raggiungibile(const QWidget* a_w);
    // The button (or widget drawn as one, or registered layer) Esc presses or closes in the
    // window now, or null.
    static QWidget* PulsanteChiusura(QWidget* a_finestra);

    // The focus frame, and whether it shows (tests).
    QWidget* Cornice() const;
    bool CorniceVisibile() const;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    TKitTastiera();
    ~TKitTastiera() override;
    static TKitTastiera*& Corrente();

    bool TastoPremuto(QObject* a_obj, QKeyEvent* a_k);
    bool Esc(QWidget* a_finestra, QKeyEvent* a_k);
    // Moves the focus to the next (or previous) stop; false when the window has none.
    bool Sposta(QWidget* a_finestra, bool a_avanti);
    void VaiA(const TFermata& a_f, bool a_avanti);
    void FocusCambiato(QWidget* a_prima, QWidget* a_ora);
    // A window showing takes the keyboard; a window going leaves it to the one it lay over when
    // none has it.
    void PrimaDiUnaFinestra(QWidget* a_finestra);
    void DopoUnaFinestra(QWidget* a_finestra);
    void AggiornaCornice();
    // The doors: a press recorded, and the focus given back to the door once what it opened has
    // closed.
    void Premuto(const TFermata& a_porta);
    void MousePremuto(QWidget* a_w, const QPoint& a_globale, const QMouseEvent* a_e);
    void StratoNascosto(QWidget* a_w);
    void FuocoPerso(QWidget* a_prima);
    // a_fuoco: the control that keeps the focus when it has it then.
    void ProgrammaRitorno(QWidget* a_finestra, QWidget* a_chiuso, QWidget* a_fuoco, bool a_soloSeNessuno);
    void Ripristina();
    struct TRitorno;
    TRitorno* Ritorno(const QWidget* a_finestra);
    void AnnullaRitorno(const QWidget* a_finestra);
    TFermata Porta(QWidget* a_finestra, const QWidget* a_chiuso) const;

    int FProprietari = 0;
    bool FDaTastiera = false;    // the focus was last moved or used by the keyboard
    bool FInoltroAllaFinestra = false;
    QPointer<QWidget> FUltima;   // the control that gave the focus up after its press
    QPointer<TKitCorniceFuoco> FCornice;
    QTimer* FTimerCornice = nullptr;
    QTimer* FTimerRitorno = nullptr;

    // The doors pressed, the latest last.
    QList<TFermata> FPorte;
    const QMouseEvent* FUltimoMouse = nullptr;  // the press whose door is recorded (it goes up to the parents)
    quint64 FUltimoMouseT = 0;
    QPointer<QWidget> FUltimoMouseW;
    QPointer<QWidget> FUltimaAttiva;       // the last window of ours that was active
    // A focus to give back in a window, to its latest door outside what closed (none: left to what
    // Qt chose), unless the program or the operator chooses a control there meanwhile; one a window.
    struct TRitorno {
        QPointer<QWidget> Finestra;
        QPointer<QWidget> Chiuso;
        QPointer<QWidget> Fuoco;
        bool SoloSeNessuno = false;  // only while nothing has the focus
        bool Deciso = false;         // whether the control that lost it let it go
    };
    QList<TRitorno> FRitorni;
    bool FSposto = false;       // the focus is moved by this filter
    bool FLascia = false;       // a control gives the focus up after its press
};
