#pragma once
// Presents a view over the window that contains a given control, as a sheet that slides up from
// the bottom edge and covers the window; when the view asks to close (a TViewMessage with its
// unique id, or the close procedure it was given) the sheet slides down again, the view is freed
// when asked, and the caller learns the view's modal result. Main thread only.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <QWidget>

class QObject;
class QWidget;
class TViewMessage;

enum class TPresentaViewModale_StatoEnum {
    pvms_AnimazioneDiIngresso_Avviata,
    pvms_AnimazioneDiIngresso_Terminata,
    pvms_AnimazioneDiUscita_Avviata,
    pvms_AnimazioneDiUscita_Terminata,
    pvms_ViewDistrutta
};

class TPresentaViewModale {
public:
    using TOnTerminatoProc = std::function<void(bool a_modalResult)>;
    using TOnStatoProc = std::function<void(TPresentaViewModale_StatoEnum a_stato)>;

    TPresentaViewModale();
    ~TPresentaViewModale();
    TPresentaViewModale(const TPresentaViewModale&) = delete;
    TPresentaViewModale& operator=(const TPresentaViewModale&) = delete;

    // Mostra2 with freeing on and no progress callback.
    void Mostra(QWidget* a_controlOfForm, QWidget* a_view, TOnTerminatoProc a_onClose);
    // Without a window to present on, the close callback gets false and the view is freed.
    void Mostra2(QWidget* a_controlOfForm, QWidget* a_view, bool a_deallocaQuandoChiusa, TOnStatoProc a_onStato,
                 TOnTerminatoProc a_onClose);
    // Starts the closing with the modal result (what a TViewMessage or the close procedure does).
    void AvviaChiusuraDaUI(bool a_modalResult);
    void PrimaDiChiamareFree();

    QWidget* View() const { return FView.data(); }
    bool ModalResult() const { return FModalResult; }
    const QString& ViewModale_UniqueViewId() const { return FViewModale_UniqueViewId; }
    int32_t ViewMessageSubscriberId() const { return FViewMessageSubscriberId; }

private:
    void Stato(TPresentaViewModale_StatoEnum a_stato);
    void Iscriviti();
    void Disiscriviti();
    void ViewMessage(const TViewMessage& a_msg);
    void AnimazioneDiUscita();
    void UscitaTerminata();

    QPointer<QWidget> FView;
    bool FView_Dealloca = true;
    QString FViewModale_UniqueViewId;
    TOnTerminatoProc FViewModale_OnClose;
    int32_t FViewMessageSubscriberId = -1;
    TOnStatoProc FOnStatoProc;
    bool FModalResult = false;
    bool FChiusuraInCorso = false;
    std::unique_ptr<QObject> FContesto;
};
