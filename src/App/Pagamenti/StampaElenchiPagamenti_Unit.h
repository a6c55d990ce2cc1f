#pragma once
// The column lists of the payments screens on the printer the operator chooses in the print
// dialog (a printer or a PDF file): a booking's account movements ("Elenco pagamenti") and the
// rows of the totals per customer. Nothing to print answers false with no reason. Callable from a pool task;
// the rows must outlive the call.

#include <QList>
#include <QString>

class TContoMovimento;
class TRiepilogoTotaliPerCliente_Item;

struct TPrintList_Payments_Fmx {
    TPrintList_Payments_Fmx() = delete;
    [[nodiscard]] static bool Print_UseCfg(const QList<const TContoMovimento*>& a_movimenti, QString& a_errore);
};

struct TRiepilogoTotaliPerCliente_Stampa_Elenco_Fmx {
    TRiepilogoTotaliPerCliente_Stampa_Elenco_Fmx() = delete;
    [[nodiscard]] static bool Print(const QList<const TRiepilogoTotaliPerCliente_Item*>& a_items, const QString& a_title,
                                    QString& a_errore);
    [[nodiscard]] static bool Print_UseCfg(const QList<const TRiepilogoTotaliPerCliente_Item*>& a_items,
                                           const QString& a_title, QString& a_errore) {
        return Print(a_items, a_title, a_errore);
    }
};
