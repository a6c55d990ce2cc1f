#pragma once
// How the main window places the views that do not go through its page calls: sheets that slide
// up from below the window, views centred over the main view (with or without the opaque cover)
// and pages kept alive after their first use. The views are created once by whoever registers
// their command and stay the caller's; this only shows, hides and parks them, with the timers
// that let the event that asked return first. Main thread only.

#include <QObject>
#include <QPointer>
#include <QList>
#include <functional>
#include <memory>

#include "App/Main_Comandi_Unit.h"

class QWidget;
class TOpaqueScreenController;

struct TMain_VisteOspitate_Ambiente {
    std::function<void(TViewAperta_Enum)> SetViewAperta;  // the view on show
    std::function<void()> MainView_Mostra;
    std::function<void()> MainView_Nascondi;
};

class TMain_VisteOspitate : public QObject {
public:
    TMain_VisteOspitate(QWidget* a_finestra, TMain_VisteOspitate_Ambiente a_amb);
    ~TMain_VisteOspitate() override;

    // A sheet: from just below the window up to the top in 0.2 s, then aligned to cover it; the
    // main view stays under it. Its first showing waits for the event queue, later ones run at once.
    void Foglio_Mostra(TViewAperta_Enum a_view, QWidget* a_frame, std::function<void()> a_done = {});
    // Down below the window in 0.2 s, then hidden and parked at (-2, -2) with size 1 x 1.
    void Foglio_Nascondi(QWidget* a_frame, std::function<void()> a_done = {});

    // Centred over the main view, with the opaque cover when asked; the first showing 60 ms later.
    void Centrata_Mostra(TViewAperta_Enum a_view, QWidget* a_frame, bool a_copertura, std::function<void()> a_done = {});
    void Centrata_Nascondi(QWidget* a_frame, bool a_copertura);

    // A page kept alive: covers the window with the main view hidden; the first showing 60 ms later.
    void Mantenuta_Mostra(TViewAperta_Enum a_view, QWidget* a_frame, std::function<void()> a_done = {});
    // A page made anew for each opening (freed when it closes): covers the window at once, the main
    // view hidden; hidden again with Mantenuta_Nascondi.
    void Pagina_Mostra(TViewAperta_Enum a_view, QWidget* a_frame, std::function<void()> a_done = {});
    void Mantenuta_Nascondi(QWidget* a_frame);

    void OpaqueScreen_Mostra();
    void OpaqueScreen_Nascondi();
    TOpaqueScreenController* OpaqueScreen() const { return FOpaqueScreen.get(); }
    bool GiaMostrata(const QWidget* a_frame) const;

    static constexpr int kDurataFoglioMs = 200;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void SegnaMostrata(QWidget* a_frame);
    // A view shown before is shown at once; its first showing waits 60 ms.
    void MostraOraODopo(const QWidget* a_frame, std::function<void()> a_mostra);
    void Centra(QWidget* a_frame);
    // Over the whole window, in front, shown, its entry calls made; then a_done.
    void Copri(const QPointer<QWidget>& a_frame, std::function<void()> a_done);

    QPointer<QWidget> FFinestra;
    TMain_VisteOspitate_Ambiente FAmb;
    std::unique_ptr<TOpaqueScreenController> FOpaqueScreen;
    QList<QPointer<QWidget>> FMostrate;
    QList<QPointer<QWidget>> FCentrate;
};
