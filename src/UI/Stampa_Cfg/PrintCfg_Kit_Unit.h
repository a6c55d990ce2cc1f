#pragma once
// The parts the print settings screens build alike: the grey screen under its white bar, the bar's
// title and "Salva", the tabs whose page sits centred in a scroll box beside the side panel,
// headings and notes, the font size steppers, the printer and orientation sections with the
// page preview, and the side panel's "Anteprima" and "Prova stampa".

#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QObject;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TFrame_PrintCfg_Page_A4_Landscape;
class TFrame_PrintCfg_Page_A4_Portrait;
class TFrame_Printer_SelectPrinter;
class TPrinter;

namespace PrintCfg_Kit {

// The screen's column and its top bar with the bar's row, the screen grey and the bar white.
struct TSchermo {
    QVBoxLayout* Colonna = nullptr;
    QWidget* Barra = nullptr;
    QHBoxLayout* RigaBarra = nullptr;
};
TSchermo Schermo(QWidget* a_frame);

QLabel* TitoloBarra(QWidget* a_bar, const QString& a_text);
QPushButton* BottoneSalva(QWidget* a_bar, const QString& a_toolTip);

// The row that fills the rest of a_column: the tabs, and beside them the side panel a_sideWidth
// wide with "Anteprima" on top.
struct TCorpo {
    QTabWidget* Schede = nullptr;
    QWidget* Lato = nullptr;
    QVBoxLayout* ColonnaLato = nullptr;
};
TCorpo Corpo(QWidget* a_frame, QVBoxLayout* a_column, int a_sideWidth);
// The side panel's end: the note, "Prova stampa" (returned) and the room left under them.
QPushButton* FineLato(const TCorpo& a_corpo, const QString& a_note);

// A tab whose page (a_page) sits centred in a scroll box, at most a_maxWidth wide; returns its column.
QVBoxLayout* Pagina(QTabWidget* a_tc, const QString& a_title, int a_maxWidth, int a_minWidth, QWidget*& a_page);
QLabel* Intestazione(QWidget* a_p, QVBoxLayout* a_v, const QString& a_text);
QLabel* Nota(QWidget* a_p, const QString& a_text);
// The advice under the content font size.
QLabel* NotaDimensione10(QWidget* a_p);

QPushButton* Passo(QWidget* a_p, const QString& a_text, bool a_autoRepeat = false);
// One step of a_delta points of the content size (7 to 40) or of the title size (7 to 50); false,
// nothing changed, while a_automatic is ticked.
[[nodiscard]] bool PassoContenuto(const QCheckBox* a_automatic, double& a_points, int a_delta);
[[nodiscard]] bool PassoTitolo(const QCheckBox* a_automatic, double& a_points, int a_delta);
// "-", the value, "+" and "punti" in a row.
QHBoxLayout* RigaPunti(QWidget* a_p, QPushButton* a_dec, QLabel* a_value, QPushButton* a_inc);

// "Dove stampare" with the printer's name and its two buttons, then "Prima di ogni stampa".
struct TSezioneStampante {
    QLabel* Nome = nullptr;
    QPushButton* Seleziona = nullptr;
    QPushButton* Deseleziona = nullptr;
    QCheckBox* MostraOpzioni = nullptr;
};
TSezioneStampante SezioneStampante(QWidget* a_p, QVBoxLayout* a_v);
QString NomeStampante(const QString& a_deviceName);
// No printer chosen any more: a_deviceName cleared, the default printer active in a_printer.
void DeselezionaStampante(TPrinter* a_printer, QString& a_deviceName);
// The chosen printer made active again (the default one when none is chosen), before the list opens.
void RiattivaStampante(TPrinter* a_printer, const QString& a_deviceName);
// The printer list over a_host, centred, at most 480 x 520, with a_deviceName chosen; made into
// a_view (a child of a_host) on first use and shown a moment later. A confirmed choice becomes
// a_deviceName and the active printer of a_printer(); a_onClosed follows every closing, the list
// already emptied and hidden. The callbacks of the call that made the list are the ones kept.
void ApriSceltaStampante(QWidget* a_host, TFrame_Printer_SelectPrinter*& a_view, QString& a_deviceName,
                         std::function<TPrinter*()> a_printer, std::function<void(bool a_ok)> a_onClosed);

// "Orientamento di stampa" with its combo box (a_combo), and under it the holder of the page
// preview (returned).
QWidget* SezioneOrientamento(QWidget* a_p, QVBoxLayout* a_v, QComboBox*& a_combo);
// The page preview in a_holder, each sheet made on first use: the portrait or the landscape sheet
// shown with a_format, the other hidden; both hidden for neither.
void MostraOrientamento(QWidget* a_holder, TFrame_PrintCfg_Page_A4_Portrait*& a_portrait,
                        TFrame_PrintCfg_Page_A4_Landscape*& a_landscape, bool a_verticale, bool a_orizzontale,
                        const QString& a_format);

// The screen closes once: a_close runs 120 ms later, and further presses are ignored until the
// screen opens again and clears a_closing.
void ChiudiUnaVolta(QObject* a_screen, bool& a_closing, std::function<void()> a_close);
// One trial print per wait: a_print runs 60 ms later, presses before that are ignored.
void ProvaUnaVolta(QObject* a_screen, bool& a_pending, std::function<void()> a_print);

QLabel* TitoloAnteprima(QWidget* a_side);
QPushButton* BottoneProvaStampa(QWidget* a_side);

}  // namespace PrintCfg_Kit
