#pragma once
// The detailed summary of a booking shown as HTML, with a print button (on a pool task, on the
// printer or the PDF file chosen in the print dialog) and a close button; beside it, where the
// owner asks for it, the booking's pass as a QR code for the customer.

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTextBrowser;
class TAggiungiPrenotazione_QRCode_Helper;
class TPrenotazione;

class TFrame_HtmlBrowser_Stampa : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_HtmlBrowser_Stampa(QWidget* a_owner);
    ~TFrame_HtmlBrowser_Stampa() override;
    // Shows the booking's summary and, when the pass is wanted, its pass (none for a booking
    // that gives no pass text).
    void Prepara(const TPrenotazione* a_booking);
    // The summary shows the booking's pass from the next Prepara on.
    void SetMostraPass(bool a_mostra);
    // The rectangle that holds the pass (hidden without one).
    QLabel* RettangoloPass() const { return FRettangoloPass; }
    // The page on the printer; a failure is shown with its reason.
    void Stampa();
    void PrimaDiChiamareFree();
    bool StampaInCorso() const { return FStampaInCorso; }

    std::function<void()> FOnClose;
    QTextBrowser* Browser() const { return FBrowser; }
    // The "Table.html" written by the last Prepara; empty when it could not be written.
    const QString& FilePathAndName() const { return FFilePathAndName_PO; }

private:
    QTextBrowser* FBrowser = nullptr;
    QPushButton* FStampa = nullptr;
    QLabel* FRettangoloPass = nullptr;
    std::unique_ptr<TAggiungiPrenotazione_QRCode_Helper> FPass;  // only when the pass is wanted
    QString FHtml;
    QString FFilePathAndName_PO;
    bool FStampaInCorso = false;
};
