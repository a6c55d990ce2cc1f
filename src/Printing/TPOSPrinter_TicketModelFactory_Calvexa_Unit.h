#pragma once
// The booking receipt: its ticket model built from a saved booking and the template, and any
// ticket model rendered as receipt markup (the spooler path) or as ESC/POS bytes (a virtual
// port). Each rendering keeps its line width, builder and code page map to itself, so the
// wizard's pool task and the configuration screen may render at the same time.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class TPrenotazione;
class TPrintTicket_Model;
class TPrinterServer_ServerSide_Cfg;
class TTicketColumnList;

// Cuts a text into lines of at most a width, at CR LF or LF first, else at the last blank that
// fits; a word longer than the width is cut.
class TTextWordWrapHelper {
public:
    explicit TTextWordWrapHelper(QString a_text) : FText(std::move(a_text)) {}
    // Raises "Error Message" for a width of 0 or less.
    QString GetLine(int a_width);
    bool IsEmpty() const { return FText.isEmpty(); }

private:
    QString FText;
};

class TPOSPrinter_TicketModelFactory_Calvexa {
public:
    // The receipt of a purchase (0 or less: the one with the highest number) of the booking.
    static std::unique_ptr<TPrintTicket_Model> CreateCalvexaEntryTicket(const QString& a_receiptNumber,
                                                                       const TPrintTicket_Model* a_template,
                                                                       const TPrenotazione* a_booking, int32_t a_purchaseNumber);
    static void CreateCalvexaTicketDefaultColumns(TTicketColumnList* a_columns);
    // The booking receipt as markup, with the configuration read afresh.
    static QString CreateCalvexaDemoTicket(const QString& a_receiptNumber, const TPrintTicket_Model* a_template,
                                           const TPrenotazione* a_booking, int32_t a_purchaseNumber);
    // The booking receipt as ESC/POS bytes, with the configuration read afresh.
    static QByteArray CreateCalvexaTicket_AsESCPOSBytes(const QString& a_receiptNumber, const TPrintTicket_Model* a_template,
                                                        const TPrenotazione* a_booking, int32_t a_purchaseNumber);
    static std::unique_ptr<TPrintTicket_Model> CreateDemoTicketModel();
    static QString Model_to_Protocol(const TPrintTicket_Model* a_model, const TPrinterServer_ServerSide_Cfg* a_cfg);
    static QString CreateDemoTicket(const TPrinterServer_ServerSide_Cfg* a_cfg);

    // Empty for a null model. "Error Message" when the headers are wider than the line or an
    // item has no room for its description.
    QString ToText(const TPrintTicket_Model* a_model, const TPrinterServer_ServerSide_Cfg* a_cfg);
    QByteArray ToESCPOSBytes(const TPrintTicket_Model* a_model, const TPrinterServer_ServerSide_Cfg* a_cfg);

    int32_t CharsPerLine() const { return FCfg_PrinterColumnCount; }

private:
    void ImpostaCharsPerLine(const TPrinterServer_ServerSide_Cfg* a_cfg);
    int32_t FCfg_PrinterColumnCount = 48;
};
