/*
 * Wraps the booking search frame in the interface the beach status window uses for its side views.
 * The window works through that interface, and the calls are passed on to the frame while it still
 * exists. The frame is hidden from construction.
 */
#include "UI/PrenotazioneScheda/StatoSpiaggia_VistaCerca_Unit.h"

#include <QPointer>

#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

namespace StatoSpiaggia_VistaCerca_Unit {

class TVistaCerca final : public IStatoSpiaggia_VistaLaterale {
public:
    explicit TVistaCerca(QWidget* a_finestra) : FFrame(new TFrame_Cerca(a_finestra)) { FFrame->hide(); }
    ~TVistaCerca() override {
        if (FFrame) {
            FFrame->PrimaDiChiamareFree();
            delete FFrame.data();
        }
    }
    QWidget* Widget() override { return FFrame; }
    void SetOnClose(std::function<void(bool)> a_proc) override {
        // The frame's notice carries no answer, so the window is told false each time.
        if (FFrame) FFrame->SetOnClose([a_proc] {
            if (a_proc) a_proc(false);
        });
    }
    void PreparaPerAnimazioneDiIngresso() override {
        if (FFrame) FFrame->PreparaPerAnimazioneDiIngresso();
    }
    void AnimazioneDiAperturaTerminata() override {
        if (FFrame) FFrame->AnimazioneDiAperturaTerminata();
    }
    void PreparaPerAnimazioneDiUscita() override {
        if (FFrame) FFrame->PreparaPerAnimazioneDiUscita();
    }
    void AnimazioneDiUscitaTerminata() override {
        if (FFrame) FFrame->AnimazioneDiUscitaTerminata();
    }
    // Each opening starts the search empty; it reads when the operator asks.
    void Prepara(const QString&, const TPeriodoDiOsservazione*) override {}
    void PrimaDiChiamareFree() override {
        if (FFrame) FFrame->PrimaDiChiamareFree();
    }

private:
    // If the frame is deleted elsewhere, for instance along with its window, this turns null: the
    // forwarding calls do nothing and Widget returns null.
    QPointer<TFrame_Cerca> FFrame;
};

}  // namespace StatoSpiaggia_VistaCerca_Unit

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaCerca_Crea(QWidget* a_finestra) {
    return std::make_unique<StatoSpiaggia_VistaCerca_Unit::TVistaCerca>(a_finestra);
}
