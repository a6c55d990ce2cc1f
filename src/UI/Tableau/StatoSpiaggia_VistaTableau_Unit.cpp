/*
 * Fits the tableau frame to the side-view interface of the beach window. Calls are passed on to
 * the frame, and after it closes the window asks here for the choice: a booking to open or a spot
 * with its days. Both are read from the frame's request fields, which hold until the next Prepara.
 */
#include "UI/Tableau/StatoSpiaggia_VistaTableau_Unit.h"

#include <QPointer>

#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Tableau/Frame_Tableau_Browser_Unit.h"

namespace StatoSpiaggia_VistaTableau_Unit {

class TVistaTableau final : public IStatoSpiaggia_VistaLaterale {
public:
    explicit TVistaTableau(QWidget* a_finestra) : FFrame(new TFrame_Tableau_Browser(a_finestra)) { FFrame->hide(); }
    ~TVistaTableau() override {
        if (FFrame) {
            FFrame->PrimaDiChiamareFree();
            delete FFrame.data();
        }
    }
    QWidget* Widget() override { return FFrame; }
    void SetOnClose(std::function<void(bool)> a_proc) override {
        if (FFrame) FFrame->FOnCloseProc = [a_proc] {
            // The tableau passes false at each close; its choice is fetched through the two
            // Tableau_ methods instead.
            if (a_proc) a_proc(false);
        };
    }
    // The tableau shows the whole season of the beach, whatever period the top bar observes.
    void Prepara(const QString& a_spiaggiaId, const TPeriodoDiOsservazione*) override {
        if (FFrame) FFrame->Prepara(a_spiaggiaId);  // forgets the previous choice
    }
    void PrimaDiChiamareFree() override {
        if (FFrame) FFrame->PrimaDiChiamareFree();
    }
    QString Tableau_ApriPOId() const override {
        return FFrame && FFrame->FShowBookingData.IsValid ? FFrame->FShowBookingData.POId : QString();
    }
    bool Tableau_Aggiungi(QString& a_spotId, TDateTime& a_dataDa, int32_t& a_giorni) const override {
        // Without a valid request the three output arguments keep their values.
        if (!FFrame || !FFrame->FAddBookingData.IsValid) return false;
        a_spotId = FFrame->FAddBookingData.SpotId;
        a_dataDa = FFrame->FAddBookingData.DateStart;
        a_giorni = FFrame->FAddBookingData.Days;
        return true;
    }

private:
    // The window is the frame's Qt parent and may delete it first; the pointer then turns null,
    // which the methods test for.
    QPointer<TFrame_Tableau_Browser> FFrame;
};

}  // namespace StatoSpiaggia_VistaTableau_Unit

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaTableau_Crea(QWidget* a_finestra) {
    return std::make_unique<StatoSpiaggia_VistaTableau_Unit::TVistaTableau>(a_finestra);
}
