#pragma once
// The package picker as its callers use it (the quote of the price-list editor): every opening
// gets a request id of its own and presents a fresh picker modally over the caller's window; the
// answer is the item-click message carrying that id. An answer to an earlier opening, or to
// another picker, is ignored. Main thread only.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TElencoListView_ItemClick_Message;
class TFrame_ElencoBasePerAddEdit;
class TPresentaViewModale;

class TSelezionaPacchetto {
public:
    using TOnScelto = std::function<void(const QString& a_pacchettoId)>;

    TSelezionaPacchetto();
    ~TSelezionaPacchetto();
    TSelezionaPacchetto(const TSelezionaPacchetto&) = delete;
    TSelezionaPacchetto& operator=(const TSelezionaPacchetto&) = delete;

    // Opens a new picker over the window of a_controlOfForm; a_scelto hears the chosen package
    // once. A picker still open from an earlier call is closed first.
    void Apri(QWidget* a_controlOfForm, TOnScelto a_scelto);

    const QString& RequestId() const { return FRequestId; }
    TFrame_ElencoBasePerAddEdit* Vista() const;

private:
    void Ricevuto(const TElencoListView_ItemClick_Message& a_m);
    void ChiudiPrecedente();

    QString FRequestId;
    int32_t FSubscriptionId = -1;
    TOnScelto FOnScelto;
    std::unique_ptr<TPresentaViewModale> FPresenta;
    QPointer<TFrame_ElencoBasePerAddEdit> FVista;
};
