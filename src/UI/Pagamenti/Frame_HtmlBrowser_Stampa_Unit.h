#pragma once
// The detailed summary of a booking shown as HTML, with a print button (on a pool task, on the
// printer or the PDF file chosen in the print dialog) and a close button; beside it a rectangle
// where an owner may show the booking's pass (hidden until then).

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;
class TPrenotazione;

class TFrame_HtmlBrowser_Stampa : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_HtmlBrowser_Stampa(QWidget* a_owner);
    ~TFrame_HtmlBrowser_Stampa() override;
    void Prepara(const TPrenotazione* a_booking);
    // The rectangle for the booking's pass, beside the summary; hidden until its owner shows it.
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
    QString FHtml;
    QString FFilePathAndName_PO;
    bool FStampaInCorso = false;
};
