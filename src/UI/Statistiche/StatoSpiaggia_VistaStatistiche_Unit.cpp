/*
 * Adapts the statistics frame to the side-view interface: the factory returns a wrapper that
 * creates the frame hidden, as a child of the given window, and forwards preparing and closing to
 * it.
 */
#include "UI/Statistiche/StatoSpiaggia_VistaStatistiche_Unit.h"

#include <QPointer>

#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Statistiche/Frame_StatoSpiaggia_Stat_Unit.h"

namespace StatoSpiaggia_VistaStatistiche_Unit {

class TVistaStatistiche final : public IStatoSpiaggia_VistaLaterale {
public:
    explicit TVistaStatistiche(QWidget* a_finestra) : FFrame(new TFrame_StatoSpiaggia_Stat(a_finestra)) { FFrame->hide(); }
    // The window may already have deleted the frame as its child; the guarded pointer is then
    // null, so nothing is freed twice.
    ~TVistaStatistiche() override {
        if (FFrame) {
            FFrame->PrimaDiChiamareFree();
            delete FFrame.data();
        }
    }
    QWidget* Widget() override { return FFrame; }
    void SetOnClose(std::function<void(bool)> a_proc) override {
        // The frame's callback has no argument, so the interface's bool is always false here.
        if (FFrame) FFrame->OnCloseProc = [a_proc] {
            if (a_proc) a_proc(false);
        };
    }
    // The statistics read the period the beach view holds, not the one given.
    void Prepara(const QString& a_spiaggiaId, const TPeriodoDiOsservazione*) override {
        if (FFrame) FFrame->Prepare(a_spiaggiaId);
    }
    void PrimaDiChiamareFree() override {
        if (FFrame) FFrame->PrimaDiChiamareFree();
    }

private:
    QPointer<TFrame_StatoSpiaggia_Stat> FFrame;
};

}  // namespace StatoSpiaggia_VistaStatistiche_Unit

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaStatistiche_Crea(QWidget* a_finestra) {
    return std::make_unique<StatoSpiaggia_VistaStatistiche_Unit::TVistaStatistiche>(a_finestra);
}
