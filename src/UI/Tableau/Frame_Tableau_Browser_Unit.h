#pragma once
// The bookings tableau of one beach over the beach status window: the model is built on a worker
// task and its page drawn by a view that paints only the cells in sight (a text document of a
// large beach's page takes minutes to lay out); a click on a free run leaves an add request, one
// on a taken run an open request, and the frame closes (FOnCloseProc). Each build owns its model
// and hands it over whole; a build started by an earlier Prepara is dropped when it ends.

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"

class QLabel;
class QPushButton;
class QTimer;
struct TTableau_Costruito;
struct TTableau_Disegno;
class TFrame_Tabeau_CercaPosto;
class TTableau_Vista;

class TFrame_Tableau_Browser : public QWidget {
public:
    // Builds a beach's tableau; called on a worker thread.
    using TBuilder = std::function<std::shared_ptr<TTableau_Costruito>(const QString& a_beachId)>;

    explicit TFrame_Tableau_Browser(QWidget* a_parent = nullptr, TBuilder a_builder = {});
    ~TFrame_Tableau_Browser() override;

    void Prepara(const QString& ABeachId);
    void PrimaDiChiamareFree();

    std::function<void()> FOnCloseProc;
    TTableau_AddBooking_Data FAddBookingData;
    TTableau_ShowBooking_Data FShowBookingData;

    // The link handling of the page (also what a click on a cell runs).
    void GestisciLink(const QString& a_address);
    // Scrolls the page to the spot's row; nothing for a spot without one.
    void ScrollToSpot(const QString& a_spotId);

    QString Title() const;
    // The page of the build on show (written when first asked for).
    QString PageText() const;
    bool IsShowingPage() const;
    QString MessageText() const;

    QPushButton* sbtnToolbarCancel = nullptr;
    QPushButton* sbtnToolbarTop_FindSpot = nullptr;
    TTableau_Vista* FWB = nullptr;

    // Opens the find-a-spot panel (installed by the owner); it answers with a spot id or "".
    std::function<void(const QString& a_beachId, std::function<void(const QString& a_spotId)> a_done)> FOnFindSpot;

private:
    // a_disegno: what the view draws, made on the build's task.
    void Mostra(const std::shared_ptr<TTableau_Costruito>& a_built, const std::shared_ptr<const TTableau_Disegno>& a_disegno);
    void MostraMessaggio(const QString& a_title, const QString& a_subtitle);
    void Chiudi();

    TBuilder FBuilder;
    QString FBeachId;
    QString FLastURL;
    bool FChiusuraInCorso = false;
    uint64_t FGeneration = 0;
    std::shared_ptr<TTableau_Costruito> FShown;
    QLabel* txtToolbarTop_Title = nullptr;
    QLabel* FView_NotSelected = nullptr;
    QTimer* TimerClose = nullptr;
    TFrame_Tabeau_CercaPosto* FView_CercaPosto = nullptr;
};
