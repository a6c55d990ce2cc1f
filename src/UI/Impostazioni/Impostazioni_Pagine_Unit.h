#pragma once
// The pieces the booking settings screens share: a tab control without headers whose pages
// slide forward and back (the page is current at once; only its picture moves), a white card
// with a caption, and a message box that never raises.

#include <QStackedWidget>
#include <QString>
#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;

class TImpostazioni_Pagine : public QStackedWidget {
    Q_OBJECT
public:
    explicit TImpostazioni_Pagine(QWidget* a_parent = nullptr);
    // The page becomes current at once; with a_scorri it slides in from the right (from the
    // left with a_indietro) in 0.2 s.
    void VaiA(QWidget* a_page, bool a_scorri, bool a_indietro = false);
};

struct TImpostazioni_Ui {
    TImpostazioni_Ui() = delete;
    // A white rounded card with a grey caption on top; widgets go into the returned layout.
    static QWidget* Card(QWidget* a_parent, const QString& a_titolo, QVBoxLayout*& a_contenuto);
    // A grey band with a bold caption (the bars between the parts of a screen).
    static QLabel* Banda(QWidget* a_parent, const QString& a_testo);
    // Through the installed dialog service; an exception is recorded, never raised.
    static void Messaggio(const QString& a_testo);
};

// Runs a_lavoro on a task of the thread pool and hands its outcome to a_fine on the main thread,
// only while a_contesto lives (a result that comes too late is dropped). An exception of the work
// becomes a_fine(false, its message).
void Impostazioni_EseguiSuTask(QObject* a_contesto, std::function<bool(QString& a_messaggio)> a_lavoro,
                               std::function<void(bool a_ok, const QString& a_messaggio)> a_fine);
